/*
 * Answers queries from the simulated wheel held in the link, and falls back to not grounded, no
 * hit, zero rpm and the object's own pose while there is none. Enabling and disabling hand the
 * component to the physics world and take it back.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCollider.h"
#include "platform/physics/sim/Shape.h"

namespace physics {

bool WheelCollider::isGrounded() const { return link_.value.wheel && link_.value.wheel->isGrounded(); }

std::optional<WheelHit> WheelCollider::getGroundHit() const {
  if (!link_.value.wheel || !link_.value.wheel->contact()) return std::nullopt;
  const sim::WheelContact& c = *link_.value.wheel->contact();
  // The shape's user data must hold a ShapeCollider pointer, since a cast from void* checks
  // nothing.
  return WheelHit{static_cast<ShapeCollider*>(c.shape->userData()),
                  c.point,
                  c.normal,
                  c.forwardDir,
                  c.sidewaysDir,
                  c.force,
                  c.forwardSlip,
                  c.sidewaysSlip};
}

float WheelCollider::rpm() const { return link_.value.wheel ? link_.value.wheel->rpm() : 0.0f; }

void WheelCollider::getWorldPose(glm::vec3& position, glm::quat& rotation) const {
  // Without a simulated wheel the pose has no steering, roll or suspension travel.
  if (!link_.value.wheel) {
    position = transform().transformPoint(center);
    rotation = transform().rotation();
    return;
  }
  link_.value.wheel->setSteerAngle(steerAngle);  // as set now, not as of the last step
  const sim::Pose pose = link_.value.wheel->worldPose();
  position = pose.position;
  rotation = pose.rotation;
}

void WheelCollider::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->attach(*this);
}

void WheelCollider::onDisable() {
  if (link_.value.world) link_.value.world->detach(*this);
}

}  // namespace physics
