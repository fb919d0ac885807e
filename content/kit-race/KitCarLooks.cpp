/*
 * Makes the drawn parts of a kit car from simple boxes and cylinders, sized from the car's data.
 * The body mesh is three boxes joined end to end; dressCar hangs a cabin on the "Body" child and
 * passes each wheel model it finds to dressWheel, which adds a tyre and a hub. Glass, rubber,
 * metal and paint are function-local statics, created on the first call and then shared, so
 * changing one at run time changes it on the cars already dressed too.
 */
#include "content/kit-race/KitCarLooks.h"

#include <algorithm>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/CarData.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/MeshBatch.h"
#include "race/SetColorForMaskMaterial.h"

namespace kitrace {
namespace {

constexpr const char* kWheelModels[] = {"Wheel FL/Model", "Wheel FR/Model", "Wheel RL/Model", "Wheel RR/Model"};

const engine::MaterialPtr& glass() {
  static const engine::MaterialPtr material = kit::plainMaterial("Glass", {0.2f, 0.25f, 0.32f, 1.0f}, 0.9f);
  return material;
}
const engine::MaterialPtr& rubber() {
  static const engine::MaterialPtr material = kit::plainMaterial("Tyre", {0.07f, 0.07f, 0.08f, 1.0f}, 0.05f);
  return material;
}
const engine::MaterialPtr& metal() {
  static const engine::MaterialPtr material = kit::plainMaterial("Hub", {0.72f, 0.73f, 0.76f, 1.0f}, 0.8f);
  return material;
}

// Both around the wheel's own axle, its local x axis, centred at `offset`.
glm::mat4 onAxle(glm::vec3 offset) {
  // The matrix turns first and moves second: the quarter turn about z lays the y axis along x, and
  // the offset stays in the model's own axes.
  return glm::rotate(glm::translate(glm::mat4(1.0f), offset), 0.5f * std::numbers::pi_v<float>, {0.0f, 0.0f, 1.0f});
}

engine::MeshPtr tyreMesh(float radius, float width, glm::vec3 offset) {
  kit::MeshBatch batch;
  batch.add(*engine::meshes::cylinder(radius, width, 18), onAxle(offset));
  return batch.build("Tyre");
}

engine::MeshPtr hubMesh(float radius, float width, glm::vec3 offset) {
  kit::MeshBatch batch;
  batch.add(*engine::meshes::cylinder(0.55f * radius, width + 0.02f, 12), onAxle(offset));
  // The spoke reaches 0.85 of the radius from the axle, past the drum's 0.55 but short of the
  // tread. The slight extra widths of drum and spoke keep their faces from coinciding with the
  // tyre's.
  batch.add(*engine::meshes::box({width + 0.04f, 1.7f * radius, 0.12f}), glm::translate(glm::mat4(1.0f), offset));
  return batch.build("Hub");
}

glm::mat4 boxAt(glm::vec3 centre, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1.0f), centre), size); }

}  // namespace

engine::MeshPtr bodyMesh(const kit::CarData& rule) {
  static const engine::MeshPtr unit = engine::meshes::box();
  const glm::vec3 size = rule.bodySize;
  const float halfLength = 0.5f * size.z;
  const float gap = rule.wheelRadius + 0.05f;
  // With a body 4 long, wheels at 1.3 and -1.3 and a radius of 0.35, the gap is 0.4 and the wide
  // middle runs from -0.9 to 0.9, leaving 1.1 each for nose and tail. The clamps keep all three
  // lengths from going negative when the wheels sit near or past the ends.
  const float middleFront = std::clamp(rule.wheelFrontZ - gap, -halfLength, halfLength);
  const float middleBack = std::clamp(rule.wheelRearZ + gap, -halfLength, middleFront);
  // A half track of 0.8 gives 2 * (0.8 - 0.13 - 0.03) = 1.28: the ends stop 0.03 short of the
  // tyres' inner faces, and never exceed the body's width.
  const float narrow = std::min(size.x, 2.0f * (rule.wheelHalfTrack - 0.5f * tyreWidth - 0.03f));
  kit::MeshBatch batch;
  batch.add(*unit, boxAt({0.0f, 0.0f, 0.5f * (middleFront + middleBack)}, {size.x, size.y, middleFront - middleBack}));
  batch.add(*unit, boxAt({0.0f, 0.0f, 0.5f * (halfLength + middleFront)}, {narrow, size.y, halfLength - middleFront}));
  batch.add(*unit, boxAt({0.0f, 0.0f, 0.5f * (middleBack - halfLength)}, {narrow, size.y, middleBack + halfLength}));
  return batch.build("Body");
}

const engine::MaterialPtr& carPaintMaterial() {
  static const engine::MaterialPtr material = [] {
    auto paint = std::make_shared<engine::Material>("CarPaint", "MaskedPaint");
    paint->setColor("_Color", engine::colors::white);
    paint->setFloat("_Smoothness", 0.5f);
    return paint;
  }();
  return material;
}

void dressCar(engine::Engine& engine, engine::SceneObject& car, const kit::CarData& rule) {
  if (engine::Transform* body = car.transform().find("Body")) {
    const glm::vec3 size{0.82f * rule.bodySize.x, 0.6f * rule.bodySize.y, 0.48f * rule.bodySize.z};
    engine::SceneObject& cabin = kit::meshChild(engine, *body, "Cabin", engine::meshes::box(size), glass());
    // Half the sum of both heights puts the cabin's floor on the body's roof.
    cabin.transform().setLocalPosition({0.0f, 0.5f * (rule.bodySize.y + size.y), -0.06f * rule.bodySize.z});
  }
  for (const char* path : kWheelModels) {
    if (engine::Transform* model = car.transform().find(path)) dressWheel(engine, *model, rule.wheelRadius);
  }
}

void dressWheel(engine::Engine& engine, engine::Transform& model, float radius, float width, glm::vec3 offset) {
  kit::meshChild(engine, model, "Tyre", tyreMesh(radius, width, offset), rubber());
  kit::meshChild(engine, model, "Hub", hubMesh(radius, width, offset), metal());
}

void showPainted(engine::SceneObject& object, engine::MeshPtr mesh) {
  kit::showMesh(object, std::move(mesh), carPaintMaterial());
  object.addComponent<race::SetColorForMaskMaterial>();
}

}  // namespace kitrace
