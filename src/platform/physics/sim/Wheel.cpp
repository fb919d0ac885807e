/*
 * Computes tyre grip from slip, and the wheel's rpm and world pose from its stored motion state.
 */
#include "platform/physics/sim/Wheel.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/physics/sim/Body.h"
#include "platform/physics/sim/BulletMath.h"

namespace physics::sim {

// Linear on both sides of the extremum: with the default forward curve, slip 0.6 lies halfway from
// 0.4 to 0.8 and gives 0.75.
float FrictionCurve::evaluate(float slip) const {
  const float s = std::abs(slip);
  float value = asymptoteValue;
  if (s <= extremumSlip) {
    value = extremumSlip > 0.0f ? extremumValue * s / extremumSlip : extremumValue;
  } else if (s < asymptoteSlip) {
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    value = extremumValue + (asymptoteValue - extremumValue) * t;
  }
  return value * stiffness;
}

Wheel::Wheel(Body& body, const WheelSettings& settings) : body_(body), settings_(settings) {}

float Wheel::rpm() const { return spin_ * 60.0f / glm::two_pi<float>(); }

Pose Wheel::worldPose() const {
  const Pose mount = compose(body_.pose(), settings_.mount);
  const glm::vec3 up = mount.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::quat steer = glm::angleAxis(glm::radians(steerAngle_), glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::quat roll = glm::angleAxis(rollAngle_, glm::vec3(1.0f, 0.0f, 0.0f));
  // Read right to left, the wheel rolls about its axle, then steers, then takes the mount's
  // rotation, so steering also turns the axle.
  return {mount.position - up * (settings_.suspensionDistance - compression_), mount.rotation * steer * roll};
}

}  // namespace physics::sim
