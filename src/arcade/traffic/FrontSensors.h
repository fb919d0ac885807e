#pragma once
// The five obstacle rays at the front of a self-driving car and the swerve they ask for: -1 is a
// full turn to the left, +1 a full turn to the right, 0 straight on.
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace arcade {

struct FrontSensorLayout {
  float sensorLength = 25.0f;  // front rays; the side rays are one fifth of it
  glm::vec3 frontSensorPos{0.0f, 1.0f, 0.5f};  // y along the car's up axis, z along its forward axis
  float frontSideSensorPos = 1.2f;  // sideways offset of the front-left and front-right rays
  float frontSensorAngle = 20.0f;   // yaw of the angled front rays, degrees
};

struct SensorReading {
  bool avoiding = false;  // some ray hit a collider
  float multiplier = 0.0f;
};

// Casts the rays from the car's current pose (any collider, triggers too, stops a ray).
SensorReading senseObstacles(const engine::Transform& car, const FrontSensorLayout& layout);

}  // namespace arcade
