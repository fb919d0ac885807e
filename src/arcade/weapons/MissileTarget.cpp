/*
 * Steers through the rigid body's velocities and leaves the transform to physics: awake caches the
 * body, and update overwrites both velocities from the target's current position.
 */
#include "arcade/weapons/MissileTarget.h"

#include <glm/geometric.hpp>

#include "platform/physics/Rigidbody.h"

namespace arcade {

void MissileTarget::awake() {
  if (auto* body = getComponent<physics::Rigidbody>()) rb = engine::Ref<physics::Rigidbody>(body);
}

void MissileTarget::update() {
  physics::Rigidbody* body = rb.get();
  const engine::Transform* target = Target.get();
  if (body == nullptr || target == nullptr) return;
  const glm::vec3 up = transform().up();
  const glm::vec3 toTarget = target->position() - body->position();
  // On the target there is no way to turn: fly on straight.
  const float distance = glm::length(toTarget);
  const glm::vec3 heading = distance > 0.0f ? toTarget / distance : up;
  // The cross product's length is the sine of the angle between the axes, so the turn eases off
  // near alignment: with rotateSpeed 200 the rate is 200 at 90 degrees, 100 at 30 and 0 when
  // aligned.
  body->setAngularVelocity(glm::cross(up, heading) * rotateSpeed);
  body->setVelocity(up * speed);
}

}  // namespace arcade
