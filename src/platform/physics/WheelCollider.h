#pragma once
// A wheel of the rigid body above it: a suspension that reaches down from the object's position
// (plus `center`) along its down axis, and a tyre that grips the ground with two friction curves.
// Steering turns it about its up axis; motor torque drives it; brake torque holds it. The fields
// take effect at the next physics step. Without a rigid body above it the wheel does nothing.

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {
class Collider;
}

namespace physics {

class PhysicsWorld;
class Rigidbody;

// Where a wheel stands, as of the last physics step.
struct WheelHit {
  engine::Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 forwardDir{0.0f};
  glm::vec3 sidewaysDir{0.0f};
  float force = 0.0f;         // suspension force, N
  float forwardSlip = 0.0f;   // > 0 spinning faster than the ground passes, < 0 slower (braking)
  float sidewaysSlip = 0.0f;  // > 0 sliding towards the wheel's right
};

class WheelCollider : public engine::Component {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float mass = 20.0f;
  float suspensionDistance = 0.3f;
  float forceAppPointDistance = 0.0f;
  float wheelDampingRate = 0.25f;
  SuspensionSpring suspensionSpring;
  FrictionCurve forwardFriction = sim::defaultForwardFriction();
  FrictionCurve sidewaysFriction = sim::defaultSidewaysFriction();
  LayerMask groundMask = kAllLayers;

  float steerAngle = 0.0f;  // degrees, positive to the right
  float motorTorque = 0.0f;
  float brakeTorque = 0.0f;

  bool isGrounded() const;
  std::optional<WheelHit> getGroundHit() const;
  float rpm() const;
  // Centre of the wheel and its rotation (steered and rolled), for drawing its model.
  void getWorldPose(glm::vec3& position, glm::quat& rotation) const;

  Rigidbody* attachedRigidbody() const { return link_.value.owner; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;

  struct Link : BodyAttachment {
    sim::Wheel* wheel = nullptr;
    bool warned = false;
  };
  NotCopied<Link> link_;
};

}  // namespace physics
