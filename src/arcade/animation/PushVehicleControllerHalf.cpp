/*
 * Turns a tagged collider's entry into one push on the rigid body two levels above it.
 */
#include "arcade/animation/PushVehicleControllerHalf.h"

#include "platform/engine/Collider.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace arcade {

void PushVehicleControllerHalf::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("Player")) return;
  // A collider without a grandparent, or whose grandparent has no rigid body, is ignored.
  engine::Transform* parent = other.transform().parent();
  engine::Transform* root = parent != nullptr ? parent->parent() : nullptr;
  physics::Rigidbody* body = root != nullptr ? root->getComponent<physics::Rigidbody>() : nullptr;
  if (body == nullptr) return;
  // Added once per entry, not for as long as the car stays inside.
  body->addForce({0.0f, 0.0f, static_cast<float>(forceamount)}, physics::ForceMode::Acceleration);
}

}  // namespace arcade
