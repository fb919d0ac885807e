/*
 * Zeroes the car's velocity once, at the moment of the press; holding the button does nothing
 * more.
 */
#include "arcade/animation/stopCar.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace arcade {

void stopCar::onPointerDown(const engine::PointerEvent& /*event*/) {
  engine::SceneObject* target = car.get();
  // With no car, or a car without a rigid body, the press does nothing.
  physics::Rigidbody* body = target != nullptr ? target->getComponent<physics::Rigidbody>() : nullptr;
  if (body != nullptr) body->setVelocity(glm::vec3(0.0f));
}

}  // namespace arcade
