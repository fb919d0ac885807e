#pragma once
// Drives one car with four wheel colliders around a closed loop of waypoints without the racing
// kit's AI: it steers toward the current waypoint under a constant drive torque, moves on within
// 13 units of it, and swerves around what its front rays sense. After ten seconds of swerving in
// total it reverses for as long as the obstacle is still sensed.
#include <vector>

#include <glm/vec3.hpp>

#include "arcade/traffic/FrontSensors.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace physics {
class WheelCollider;
}

namespace arcade {

class SelfDrive final : public engine::Behaviour {
 public:
  static constexpr float reachDistance = 13.0f;
  static constexpr float swerveSecondsBeforeStuck = 10.0f;
  static constexpr float reverseTorque = -400.0f;

  engine::Ref<engine::SceneObject> TargetCar;
  engine::Ref<engine::Transform> waypoint;
  float maxSteerAngle = 70.0f;  // degrees at full deflection
  float turnSpeed = 5.0f;       // steering blend rate per second
  float maxTorque = 400.0f;     // on each wheel
  float sensorLength = 25.0f;
  glm::vec3 frontSensorPos{0.0f, 1.0f, 0.5f};
  float frontSideSensorPos = 1.2f;
  float frontSensorAngle = 20.0f;

  void awake() override;
  void fixedUpdate() override;

  // Driving state, for the scene's debug views and the tests.
  int currentNodeIndex() const noexcept { return currentNode; }
  int nodeCount() const noexcept { return static_cast<int>(nodes.size()); }
  bool isAvoiding() const noexcept { return avoiding; }
  bool isReversing() const noexcept { return isStuck; }
  float swerveSecondsLeft() const noexcept { return countdown; }

 private:
  bool drivable() const;
  void steerToWaypoint(engine::Transform& car);
  void setMotorTorque(float torque);
  void placeWheelModels();
  void nextWaypointWhenClose(const engine::Transform& car);
  void avoidObstacles(const engine::Transform& car, float stepSeconds);
  void blendSteering(float stepSeconds);

  std::vector<engine::Ref<engine::Transform>> nodes;
  int currentNode = 0;
  float targetSteerAngle = 0.0f;
  bool avoiding = false;
  bool isStuck = false;
  float countdown = swerveSecondsBeforeStuck;
  engine::Ref<physics::WheelCollider> FL, FR, BL, BR;
  engine::Ref<engine::Transform> TireFL, TireFR;
};

}  // namespace arcade
