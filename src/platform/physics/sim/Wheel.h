#pragma once
// A raycast wheel on a body: a spring-damper suspension along the mount's down axis and a tyre
// whose grip follows two friction curves (along and across its rolling direction).

#include <optional>

#include "platform/physics/sim/Types.h"

namespace physics::sim {

class Body;
class Shape;

struct SuspensionSpring {
  float spring = 35000.0f;      // N/m
  float damper = 4500.0f;       // N·s/m
  float targetPosition = 0.5f;  // rest point along the travel: 0 fully extended, 1 fully compressed
};

// Grip as a function of slip: rises to the extremum, then falls towards the asymptote and stays.
struct FrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;
  float evaluate(float slip) const;  // coefficient (times stiffness) at |slip|
};

inline FrictionCurve defaultForwardFriction() { return {0.4f, 1.0f, 0.8f, 0.5f, 1.0f}; }
inline FrictionCurve defaultSidewaysFriction() { return {0.2f, 1.0f, 0.5f, 0.75f, 1.0f}; }

struct WheelSettings {
  Pose mount;  // relative to the body's origin: top of the suspension; its axes orient the wheel
  float radius = 0.5f;
  float mass = 20.0f;
  float suspensionDistance = 0.3f;  // travel below the mount
  float forceAppPointDistance = 0.0f;  // forces act this far above the contact
  float dampingRate = 0.25f;           // axle friction, N·m per rad/s
  SuspensionSpring suspension;
  FrictionCurve forwardFriction = defaultForwardFriction();
  FrictionCurve sidewaysFriction = defaultSidewaysFriction();
  LayerMask groundMask = kAllLayers;
};

struct WheelContact {
  Shape* shape = nullptr;  // what the tyre stands on
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 forwardDir{0.0f};
  glm::vec3 sidewaysDir{0.0f};
  float force = 0.0f;  // suspension force, N
  // Positive when the tyre turns faster than the ground passes (driving), negative when slower.
  float forwardSlip = 0.0f;
  // Positive when the contact slides towards the wheel's right.
  float sidewaysSlip = 0.0f;
};

class Wheel {
 public:
  explicit Wheel(Body& body, const WheelSettings& settings);
  Wheel(const Wheel&) = delete;
  Wheel& operator=(const Wheel&) = delete;

  Body& body() const { return body_; }
  const WheelSettings& settings() const { return settings_; }
  void setSettings(const WheelSettings& settings) { settings_ = settings; }

  float steerAngle() const { return steerAngle_; }  // degrees about the mount's up axis
  void setSteerAngle(float degrees) { steerAngle_ = degrees; }
  float motorTorque() const { return motorTorque_; }
  void setMotorTorque(float torque) { motorTorque_ = torque; }
  float brakeTorque() const { return brakeTorque_; }
  void setBrakeTorque(float torque) { brakeTorque_ = torque > 0.0f ? torque : 0.0f; }

  bool isGrounded() const { return contact_.has_value(); }
  const std::optional<WheelContact>& contact() const { return contact_; }
  float angularVelocity() const { return spin_; }  // rad/s about the axle
  float rpm() const;
  float compression() const { return compression_; }  // metres of travel used
  Pose worldPose() const;                              // wheel centre, steered and spun

 private:
  friend class WheelSolver;
  friend class World;

  Body& body_;
  WheelSettings settings_;
  float steerAngle_ = 0.0f;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float spin_ = 0.0f;
  float rollAngle_ = 0.0f;
  float compression_ = 0.0f;
  bool slidingForward_ = false;
  bool slidingSideways_ = false;
  std::optional<WheelContact> contact_;
};

}  // namespace physics::sim
