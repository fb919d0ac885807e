/*
 * Turns the hits of several physics rays around a car's nose into one swerve value. The side rays
 * set a starting value, the front-right and front-left pairs add to it, and a middle ray decides
 * when the result is zero. The order matters because later steps build on the running multiplier.
 * Nothing is kept between calls.
 */
#include "arcade/traffic/FrontSensors.h"

#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

namespace arcade {

namespace {

// Lap lines, curve zones and pickups are triggers, not obstacles: a ray that saw them would swerve
// at nothing.
std::optional<physics::RaycastHit> cast(glm::vec3 origin, glm::vec3 direction, float length) {
  return physics::Physics::raycast(origin, direction, length, physics::kAllLayers, physics::QueryTriggers::Ignore);
}

bool hits(glm::vec3 origin, glm::vec3 direction, float length) { return cast(origin, direction, length).has_value(); }

// glm's angleAxis takes radians and a unit axis, so up must be normalised.
glm::vec3 yawed(glm::vec3 forward, glm::vec3 up, float degrees) {
  return glm::angleAxis(glm::radians(degrees), up) * forward;
}

}  // namespace

SensorReading senseObstacles(const engine::Transform& car, const FrontSensorLayout& layout) {
  const glm::vec3 up = car.up(), forward = car.forward(), right = car.right();
  const glm::vec3 centre = car.position() + up * layout.frontSensorPos.y + forward * layout.frontSensorPos.z;
  const float sideLength = layout.sensorLength / 5.0f;
  SensorReading reading;
  auto sensed = [&](float multiplier) {
    reading.avoiding = true;
    reading.multiplier = multiplier;
  };

  if (hits(centre, right, sideLength)) sensed(-1.0f);
  if (hits(centre, -right, sideLength)) sensed(1.0f);  // the left result replaces the right one

  const glm::vec3 frontRight = centre + right * layout.frontSideSensorPos;
  // Adds to the side result: a hit on the right side and one straight ahead give -1 - 1 = -2, with
  // no clamping here. The angled ray is cast only when the straight one misses, and weighs half.
  if (hits(frontRight, forward, layout.sensorLength)) {
    sensed(reading.multiplier - 1.0f);
  } else if (hits(frontRight, yawed(forward, up, layout.frontSensorAngle), layout.sensorLength)) {
    sensed(reading.multiplier - 0.5f);
  }

  const glm::vec3 frontLeft = frontRight - right * 2.0f * layout.frontSideSensorPos;
  if (hits(frontLeft, forward, layout.sensorLength)) {
    sensed(reading.multiplier + 1.0f);
  } else if (hits(frontLeft, yawed(forward, up, -layout.frontSensorAngle), layout.sensorLength)) {
    sensed(reading.multiplier + 0.5f);
  }

  // Opposite hits such as -1 and +1 cancel to 0. The steps are multiples of 0.5, so the exact
  // comparison holds.
  if (reading.multiplier == 0.0f) {
    const glm::vec3 middle = frontLeft + right * layout.frontSideSensorPos;
    if (const auto hit = cast(middle, forward, layout.sensorLength)) {
      sensed(hit->normal.x < 0.0f ? 0.5f : -0.5f);
    }
  }
  return reading;
}

}  // namespace arcade
