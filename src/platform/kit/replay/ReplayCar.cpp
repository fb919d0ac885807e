/*
 * Copies the drawn parts of a car into a new object tree and moves that tree through a lap's
 * poses. The parts hang under one child named kLooks, and showParts switches only that child,
 * never the root that carries this behaviour. Nothing moves until restart is called; from then on
 * next_ is the index of the pose that the next fixedUpdate will place.
 */
#include "platform/kit/replay/ReplayCar.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/CarController.h"

namespace kit::replay {
namespace {

bool drawsSomething(const engine::SceneObject& object) {
  return object.getComponentInChildren<engine::MeshRenderer>(true) != nullptr;
}

// An object lacking either the mesh filter or the renderer gets nothing here, but copyLooks still
// visits its children.
void copyRenderer(const engine::SceneObject& from, engine::SceneObject& to) {
  const auto* renderer = from.getComponent<engine::MeshRenderer>();
  const auto* filter = from.getComponent<engine::MeshFilter>();
  if (renderer == nullptr || filter == nullptr) return;
  to.addComponent<engine::MeshFilter>().setSharedMesh(filter->sharedMesh());
  auto& copy = to.addComponent<engine::MeshRenderer>();
  copy.setSharedMaterials(renderer->sharedMaterials());
  engine::Color tint = renderer->resolvedColor(engine::Material::colorProperty).value_or(engine::colors::white);
  tint.a = ReplayCar::kAlpha;
  // The see-through tint goes into a property block because the materials are shared with the real
  // car. Starting from the renderer's own block keeps its other overrides.
  engine::MaterialPropertyBlock block = renderer->propertyBlock();
  block.setColor(engine::Material::colorProperty, tint);
  copy.setPropertyBlock(block);
}

// The drawn parts of `original` onto `to` and below it, at the same local poses, tinted see-through.
void copyLooks(const engine::SceneObject& original, engine::SceneObject& to) {
  copyRenderer(original, to);
  for (const engine::Transform* child : original.transform().children()) {
    const engine::SceneObject& from = child->sceneObject();
    // A branch with no renderer anywhere in it is left out whole, so the copy holds no empty
    // objects for it.
    if (!drawsSomething(from)) continue;
    engine::SceneObject& part = original.engine().createObject(from.name(), &to.transform());
    part.transform().setLocalPosition(child->localPosition());
    part.transform().setLocalRotation(child->localRotation());
    part.transform().setLocalScale(child->localScale());
    part.setActive(from.activeSelf());
    copyLooks(from, part);
  }
}

}  // namespace

ReplayCar& ReplayCar::makeLike(const CarController& car, LapRecording lap) {
  engine::SceneObject& root = car.engine().createObject("ReplayCar");
  copyLooks(car.sceneObject(), car.engine().createObject(kLooks, &root.transform()));
  auto& replay = root.addComponent<ReplayCar>();
  replay.setLap(std::move(lap));
  replay.showParts(false);
  return replay;
}

void ReplayCar::restart() {
  next_ = 0;
  driving_ = !lap_.poses.empty();
  // The first pose is placed before the parts are shown, so the car does not appear where the last
  // lap ended. An empty lap leaves it hidden.
  if (driving_) place(next_++);
  showParts(driving_);
}

void ReplayCar::fixedUpdate() {
  if (!driving_) return;
  // The last pose stays visible for one full step. With three poses, restart places pose 0, two
  // updates place 1 and 2, and the third update hides the car.
  if (next_ >= lap_.poses.size()) {
    driving_ = false;
    showParts(false);
    return;
  }
  place(next_++);
}

void ReplayCar::place(std::size_t index) {
  const Pose& pose = lap_.poses[index];
  transform().setPositionAndRotation(pose.position, pose.rotation);
}

void ReplayCar::showParts(bool shown) {
  if (engine::Transform* looks = transform().find(kLooks)) looks->sceneObject().setActive(shown);
}

}  // namespace kit::replay
