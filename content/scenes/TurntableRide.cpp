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
    engine::SceneObject* car = ref.get();
    if (car == nullptr || !car->activeInHierarchy()) continue;
    engine::Transform& placed = car->transform();
    placed.setPositionAndRotation(axle + turn * (placed.position() - axle), turn * placed.rotation());
  }
}

}  // namespace content
