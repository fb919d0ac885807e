#pragma once
// The steering help of a regime (CarDriftConfig), without physics: how far the wheels may turn at
// a speed, and how the car's motion is nudged so that it follows the way it is steered.
#include <glm/vec3.hpp>

#include "platform/kit/CarDriftConfig.h"

namespace kit {

// The share of the steering lock allowed at a speed (km/h): MaxSteerAngleMultiplier at rest,
// falling linearly to MinSteerAngleMultiplier at MaxSpeedForMinAngleMultiplier. 1 when disabled.
float steerAngleMultiplier(const CarDriftConfig& config, float speedKmh) noexcept;

// Moves the current multiplier towards the target at SteerAngleChangeSpeed per second.
float followSteerAngleMultiplier(const CarDriftConfig& config, float current, float target, float dt) noexcept;

// The powers are shares per 0.02 s step; other steps use the same share per second.
float shareForStep(float sharePerReferenceStep, float dt) noexcept;

struct SteerHelpInput {
  glm::vec3 velocity{0.0f};  // world, m/s
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  float yawRate = 0.0f;  // rad/s about up, positive turning right
  float steer = 0.0f;    // -1 .. 1, positive right
  bool grounded = true;
  float dt = 0.02f;
};

struct SteerHelpOutput {
  glm::vec3 velocity{0.0f};  // the helped velocity
  float yawRate = 0.0f;      // the helped yaw rate
};

// Above MinSpeedForSteerHelp: turns the velocity towards the car's heading by HelpSteerPower,
// and pulls the yaw rate towards the steered rate, which is AngularVelucityInMinAngle going
// straight and shrinks to AngularVelucityInMaxAngle at a slip angle of MaxAngularVelocityHelpAngle
// (so a car sliding sideways is not spun further). A yaw rate against the steering is pulled with
// OppositeAngularVelocityHelpPower, one with it (beyond the steered rate) with
// PositiveAngularVelocityHelpPower. Airborne or slow cars are left alone.
SteerHelpOutput applySteerHelp(const CarDriftConfig& config, const SteerHelpInput& input) noexcept;

}  // namespace kit
