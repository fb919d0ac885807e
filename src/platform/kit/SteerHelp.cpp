/*
 * Computes steering limits and a corrected motion from a regime's settings, with no state kept
 * between calls. applySteerHelp splits the velocity into planar and vertical parts, measures the
 * slip angle, then turns the planar part and pulls the yaw rate by shares that shareForStep fits
 * to the step length. The caller holds the current multiplier and feeds it back through
 * followSteerAngleMultiplier.
 */
#include "platform/kit/SteerHelp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kit {
namespace {
constexpr float kReferenceStep = 0.02f;
constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kDegrees = 57.2957795f;
}  // namespace

float steerAngleMultiplier(const CarDriftConfig& config, float speedKmh) noexcept {
  if (!config.EnableSteerAngleMultiplier) return 1.0f;
  // The floor keeps a zero setting from dividing by zero.
  const float span = std::max(config.MaxSpeedForMinAngleMultiplier, 1e-3f);
  const float t = std::clamp(std::fabs(speedKmh) / span, 0.0f, 1.0f);
  return config.MaxSteerAngleMultiplier + (config.MinSteerAngleMultiplier - config.MaxSteerAngleMultiplier) * t;
}

float followSteerAngleMultiplier(const CarDriftConfig& config, float current, float target, float dt) noexcept {
  const float step = std::max(config.SteerAngleChangeSpeed, 0.0f) * dt;
  return current + std::clamp(target - current, -step, step);
}

// Shares compound: 0.1 per 0.02 s leaves 0.9 squared after 0.04 s, so the result is 0.19, not 0.2.
float shareForStep(float sharePerReferenceStep, float dt) noexcept {
  const float share = std::clamp(sharePerReferenceStep, 0.0f, 1.0f);
  if (share >= 1.0f) return 1.0f;
  return 1.0f - std::pow(1.0f - share, dt / kReferenceStep);
}

SteerHelpOutput applySteerHelp(const CarDriftConfig& config, const SteerHelpInput& in) noexcept {
  SteerHelpOutput out{in.velocity, in.yawRate};
  const glm::vec3 up = glm::normalize(in.up);
  const glm::vec3 vertical = up * glm::dot(in.velocity, up);
  const glm::vec3 planar = in.velocity - vertical;
  const float speed = glm::length(planar);
  // A positive minimum speed also keeps the division by speed below away from zero.
  if (!in.grounded || speed * kMetresPerSecondToKmh < config.MinSpeedForSteerHelp) return out;

  const glm::vec3 forward = glm::normalize(in.forward - up * glm::dot(in.forward, up));
  // A car rolling backwards is aligned with its tail, so slip stays within 90 degrees either way.
  const glm::vec3 heading = glm::dot(planar, forward) >= 0.0f ? forward : -forward;
  const glm::vec3 direction = planar / speed;
  // Signed slip angle from the velocity to the heading, about up.
  const float slip = std::atan2(glm::dot(glm::cross(direction, heading), up), glm::dot(direction, heading));

  const float turn = slip * shareForStep(config.HelpSteerPower, in.dt);
  out.velocity = glm::angleAxis(turn, up) * planar + vertical;

  const float maxAngle = std::max(config.MaxAngularVelocityHelpAngle, 1e-3f);
  const float t = std::clamp(std::fabs(slip) * kDegrees / maxAngle, 0.0f, 1.0f);
  const float steeredRate = config.AngularVelucityInMinAngle +
                            (config.AngularVelucityInMaxAngle - config.AngularVelucityInMinAngle) * t;
  const float wanted = in.steer * steeredRate;
  // Without steering both the product and wanted are zero, so remaining yaw fades through the
  // second branch. A yaw rate with the steering but below the steered rate is not raised.
  if (in.yawRate * in.steer < 0.0f) {
    out.yawRate += (wanted - in.yawRate) * shareForStep(config.OppositeAngularVelocityHelpPower, in.dt);
  } else if (std::fabs(in.yawRate) > std::fabs(wanted)) {
    out.yawRate += (wanted - in.yawRate) * shareForStep(config.PositiveAngularVelocityHelpPower, in.dt);
  }
  return out;
}

}  // namespace kit
