#include "content/scenes/TurningStand.h"

#include <glm/gtc/quaternion.hpp>

#include "menus/SelectCarMenuUI.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"

namespace content {

void TurningStand::update() {
  const glm::quat turn = glm::angleAxis(glm::radians(degreesPerSecond * engine().time().deltaTime()), glm::vec3(0, 1, 0));
  transform().setRotation(turn * transform().rotation());
  const menus::SelectCarMenuUI* shown = chooser.get();
  engine::SceneObject* car = shown != nullptr ? shown->CarInScene() : nullptr;
  if (car == nullptr) return;
  auto* body = car->getComponent<physics::Rigidbody>();
  // The car keeps the heading it had on the disc when it was shown: a body takes a new rotation
  // only at a physics step, so turning it by each frame's step would lose the frames between.
  if (car != standing_.get()) {
    standing_ = car->ref();
    onDisc_ = glm::inverse(transform().rotation()) * (body != nullptr ? body->rotation() : car->transform().rotation());
  }
  const glm::quat heading = transform().rotation() * onDisc_;
  if (body != nullptr) {
    body->moveRotation(heading);
  } else {
    car->transform().setRotation(heading);
  }
}

}  // namespace content
