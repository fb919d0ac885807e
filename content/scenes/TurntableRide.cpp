#include "content/scenes/TurntableRide.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace content {

void TurntableRide::start() { last_ = transform().rotation(); }

void TurntableRide::fixedUpdate() {
  const glm::quat now = transform().rotation();
  const glm::quat turn = now * glm::inverse(last_);
  last_ = now;
  const glm::vec3 axle = transform().position();
  for (const engine::Ref<engine::SceneObject>& ref : cars) {
    // The hidden ones too, so that each car the garage shows next stands as the last one did.
    engine::SceneObject* car = ref.get();
    if (car == nullptr) continue;
    engine::Transform& placed = car->transform();
    placed.setPositionAndRotation(axle + turn * (placed.position() - axle), turn * placed.rotation());
  }
}

}  // namespace content
