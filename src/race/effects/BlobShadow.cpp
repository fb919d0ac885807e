/*
 * Casts a ray down from the car each frame and lays a flat dark patch where it lands, tilted to
 * the ground, turned to the car's heading and sized from its wheels. The patch is a separate
 * object made in awake, so it does not inherit the car's pitch and roll, and onDestroy has to
 * remove it. Visibility is decided afresh in each lateUpdate, so a hidden patch comes back by
 * itself.
 */
#include "race/effects/BlobShadow.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/GameOptions.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/Physics.h"
#include "race/effects/ShadowPatch.h"

namespace raceeffects {
namespace {

// Starting above the origin lets the ray still meet ground that is level with it or slightly
// higher. Of the 8 m reach, 7 m lie below the origin, beyond the default fade height of 4 m.
constexpr float rayStart = 1.0f;  // above the car's origin
constexpr float rayReach = 8.0f;
// Beyond the wheels: the body overhangs them.
constexpr float sideMargin = 0.4f;
constexpr float endMargin = 1.0f;
const glm::vec2 footprintWithoutWheels{1.8f, 4.0f};

}  // namespace

// With the defaults, a height of 1 m gives 0.5 * (1 - 0.25) = 0.375, and 4 m or more gives 0.
float BlobShadow::alphaAt(float height) const {
  return darkness * std::clamp(1.0f - height / fadeHeight, 0.0f, 1.0f);
}

void BlobShadow::awake() {
  engine::SceneObject& patch = engine().createObject(sceneObject().name() + " Shadow");
  kit::showMesh(patch, shadowPatchMesh(), shadowPatchMaterial());
  patch_ = patch;
}

glm::vec2 BlobShadow::footprint() const {
  const auto* car = getComponent<kit::CarController>();
  if (car == nullptr || car->wheels.empty()) return footprintWithoutWheels;
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (const kit::CarWheel& wheel : car->wheels) {
    const engine::Component* collider = wheel.collider.get();
    if (collider == nullptr) continue;
    // Measured in the car's own axes, so its heading does not change the size.
    const glm::vec3 local = transform().inverseTransformPoint(collider->transform().position());
    lo = glm::min(lo, glm::vec2(local.x, local.z));
    hi = glm::max(hi, glm::vec2(local.x, local.z));
  }
  // The bounds are still inverted when no wheel had a collider.
  if (lo.x > hi.x) return footprintWithoutWheels;
  return hi - lo + glm::vec2(2.0f * sideMargin, 2.0f * endMargin);
}

void BlobShadow::lateUpdate() {
  engine::SceneObject* patch = patch_.get();
  if (patch == nullptr) return;
  // With the quality's shadows off the car's level stand-in stands for this one.
  if (!kit::GameOptions::shadowsEnabled()) {
    patch->setActive(false);
    return;
  }
  const glm::vec3 up{0.0f, 1.0f, 0.0f};
  const glm::vec3 base = transform().position();
  // Everything but the car's own layer: its body and parts would catch the ray.
  const physics::LayerMask mask = ~kit::KitLayers::bit(sceneObject().layer());
  const auto hit = physics::Physics::raycast(base + up * rayStart, -up, rayReach, mask, physics::QueryTriggers::Ignore);
  // The ray's head start is taken off to get the height below the origin; ground above the origin
  // counts as 0.
  const float alpha = hit ? alphaAt(std::max(hit->distance - rayStart, 0.0f)) : 0.0f;
  patch->setActive(alpha > 0.0f);
  if (!hit || alpha <= 0.0f) return;
  const glm::vec3 ahead = transform().forward();
  const float yaw = std::atan2(ahead.x, ahead.z);
  // The right-hand turn applies first: heading about the vertical, then the tilt onto the slope.
  const glm::quat lie = glm::rotation(up, glm::normalize(hit->normal)) * glm::angleAxis(yaw, up);
  patch->transform().setPositionAndRotation(hit->point + hit->normal * lift, lie);
  const glm::vec2 size = footprint();
  patch->transform().setLocalScale({size.x, 1.0f, size.y});
  engine::MaterialPropertyBlock block;
  block.setColor(engine::Material::colorProperty, {0.0f, 0.0f, 0.0f, alpha});
  // The material is shared by all patches, so each car's alpha goes in a property block.
  if (auto* renderer = patch->getComponent<engine::MeshRenderer>()) renderer->setPropertyBlock(block);
}

void BlobShadow::onDestroy() {
  if (engine::SceneObject* patch = patch_.get()) engine().destroy(*patch);
}

}  // namespace raceeffects
