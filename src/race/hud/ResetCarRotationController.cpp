/*
 * Acts on the car that is this object's parent in two independent ways. Touching ground freezes
 * part of the body's movement in onTriggerEnter, and the routine started there releases it;
 * separately, update works on the car's rotation while isCarFlipped is set.
 */
#include "race/hud/ResetCarRotationController.h"

#include <cmath>

#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace race {

// Looked up again on each call, so the routine copes with a car that lost its parent link or body
// during the wait.
physics::Rigidbody* ResetCarRotationController::carBody() const {
  const engine::Transform* car = transform().parent();
  return car != nullptr ? car->sceneObject().getComponent<physics::Rigidbody>() : nullptr;
}

void ResetCarRotationController::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(groundTag)) return;
  engine().log().info("Collider");
  if (physics::Rigidbody* body = carBody()) {
    body->setConstraints(static_cast<physics::Constraints>(physics::kFreezePositionX | physics::kFreezePositionY));
  }
  startRoutine(releaseAfterLanding());
}

engine::Routine ResetCarRotationController::releaseAfterLanding() {
  co_await engine::WaitForSeconds{holdSeconds};
  // An empty set lifts every constraint on the body, not just the two set on landing.
  if (physics::Rigidbody* body = carBody()) body->setConstraints(physics::Constraints{});
  if (auto* trigger = getComponent<physics::BoxCollider>()) trigger->setEnabled(false);
}

void ResetCarRotationController::update() {
  if (!isCarFlipped) return;
  engine::Transform* car = transform().parent();
  if (car == nullptr) return;
  car->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  car->rotate(car->forward(), smooth * engine().time().deltaTime(), engine::Space::World);
  // The roll as a signed angle, so a car leaning a little either way counts as upright.
  const float roll = std::remainder(transform().localEulerAngles().z, 360.0f);
  // A roll of 357 degrees becomes -3, which is within the default tolerance of 5.
  if (std::abs(roll) <= toleranceAngle) isCarFlipped = false;
}

}  // namespace race
