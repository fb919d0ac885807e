/*
 * Checks the steering aids as plain functions of a config and an input, with no car or engine. One
 * part covers how speed narrows the steering lock, the other how a slide is turned back towards
 * the heading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/kit/SteerHelp.h"

namespace {

TEST(SteerHelp, SteeringLockShrinksWithSpeed) {
  kit::CarDriftConfig config;
  struct Case {
    float speedKmh, expected;
  };
  // The lock falls in a straight line from 1 at rest to 0.05 at 250: halfway, 1 - 0.95 * 0.5 =
  // 0.525. Beyond that it stays at 0.05, and reversing counts by the size of the speed.
  for (const Case c : {Case{0.0f, 1.0f}, Case{125.0f, 0.525f}, Case{250.0f, 0.05f}, Case{400.0f, 0.05f},
                       Case{-125.0f, 0.525f}}) {
    EXPECT_NEAR(kit::steerAngleMultiplier(config, c.speedKmh), c.expected, 1e-5f) << c.speedKmh;
  }
  config.EnableSteerAngleMultiplier = false;
  EXPECT_FLOAT_EQ(kit::steerAngleMultiplier(config, 250.0f), 1.0f);
  // The lock follows at SteerAngleChangeSpeed per second.
  EXPECT_FLOAT_EQ(kit::followSteerAngleMultiplier(config, 1.0f, 0.0f, 0.1f), 0.9f);
}

TEST(SteerHelp, TurnsASlidingCarsVelocityTowardsItsHeadingAndCalmsItsSpin) {
  const kit::CarDriftConfig config;
  kit::SteerHelpInput in;
  in.forward = {0.0f, 0.0f, 1.0f};
  // Sliding at 20 m/s, 30 degrees off the heading, spinning right with the wheel straight.
  in.velocity = glm::vec3(std::sin(0.5236f), 0.0f, std::cos(0.5236f)) * 20.0f;
  in.yawRate = 2.0f;
  const kit::SteerHelpOutput out = kit::applySteerHelp(config, in);
  // The angle between travel and heading, about 0.52 rad before the help.
  const float before = std::acos(glm::dot(glm::normalize(in.velocity), in.forward));
  const float after = std::acos(glm::dot(glm::normalize(out.velocity), in.forward));
  EXPECT_LT(after, before);
  EXPECT_GT(after, 0.0f) << "a share per step, not a snap";
  EXPECT_NEAR(glm::length(out.velocity), 20.0f, 1e-3f) << "the help turns, it does not brake";
  EXPECT_LT(out.yawRate, in.yawRate);
  EXPECT_GT(out.yawRate, 0.0f);

  // Below MinSpeedForSteerHelp, or in the air, nothing changes.
  for (const bool slow : {true, false}) {
    // Each pass breaks one condition only; the car in the air keeps its full 20 m/s.
    kit::SteerHelpInput other = in;
    if (slow) other.velocity *= 0.2f;  // 14 km/h
    else other.grounded = false;
    const kit::SteerHelpOutput left = kit::applySteerHelp(config, other);
    // Exact equality: the velocity must come back untouched, not merely close.
    EXPECT_EQ(left.velocity, other.velocity);
    EXPECT_EQ(left.yawRate, other.yawRate);
  }
}

}  // namespace
