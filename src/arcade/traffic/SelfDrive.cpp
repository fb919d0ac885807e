/*
 * Drives a car round a closed loop of waypoints through its wheel colliders, swerving around
 * obstacles. awake gathers the waypoints and wheel parts, and fixedUpdate does nothing unless both
 * are there. Each physics step first sets a plain course (waypoint angle, forward torque), then
 * lets obstacle avoidance overwrite the target angle and, when stuck, the torque, and blends the
 * steering last.
 */
#include "arcade/traffic/SelfDrive.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "race/scenery/FindOBJ.h"

namespace arcade {

namespace {

engine::Ref<physics::WheelCollider> wheelNamed(engine::SceneObject& car, const char* name) {
  engine::SceneObject* found = race::FindOBJ::findit(car, name);
  return found != nullptr ? found->getComponent<physics::WheelCollider>() : nullptr;
}

engine::Ref<engine::Transform> modelNamed(engine::SceneObject& car, const char* name) {
  engine::SceneObject* found = race::FindOBJ::findit(car, name);
  return found != nullptr ? &found->transform() : nullptr;
}

void follow(engine::Transform& model, const physics::WheelCollider& wheel) {
  glm::vec3 position;
  glm::quat rotation;
  wheel.getWorldPose(position, rotation);
  model.setPositionAndRotation(position, rotation);
}

}  // namespace

void SelfDrive::awake() {
  nodes.clear();
  if (waypoint) {
    const auto below = waypoint->sceneObject().getComponentsInChildren<engine::Transform>(true);
    for (engine::Transform* node : below) {
      // The search returns the parent as well, which is no stop on the route; the rest keep the
      // order found, and that is the driving order.
      if (node != waypoint.get()) nodes.emplace_back(node);
    }
  }
  if (nodes.empty()) engine().log().error("SelfDrive: no waypoints below the waypoint parent; the car stays put");

  if (TargetCar) {
    engine::SceneObject& car = *TargetCar;
    FL = wheelNamed(car, "FL");
    FR = wheelNamed(car, "FR");
    BL = wheelNamed(car, "BL");
    BR = wheelNamed(car, "BR");
    TireFL = modelNamed(car, "fl_wheel");
    TireFR = modelNamed(car, "fr_wheel");
  }
  if (!drivable()) {
    engine().log().error(
        "SelfDrive: the car needs wheel colliders FL, FR, BL, BR and wheel models fl_wheel, fr_wheel");
  }
}

bool SelfDrive::drivable() const { return TargetCar && FL && FR && BL && BR && TireFL && TireFR; }

void SelfDrive::fixedUpdate() {
  if (!drivable() || nodes.empty()) return;
  engine::Transform& car = TargetCar->transform();
  const float stepSeconds = engine().time().fixedDeltaTime();
  steerToWaypoint(car);
  // Must precede avoidObstacles, or this forward torque would overwrite the reverse one.
  setMotorTorque(maxTorque);
  placeWheelModels();
  nextWaypointWhenClose(car);
  avoidObstacles(car, stepSeconds);
  blendSteering(stepSeconds);
}

void SelfDrive::steerToWaypoint(engine::Transform& car) {
  const engine::Transform* node = nodes[static_cast<std::size_t>(currentNode)].get();
  if (node == nullptr) return;  // a waypoint removed from the scene: hold the last steering
  const glm::vec3 relative = car.inverseTransformPoint(node->position());
  const float distance = glm::length(relative);
  // The sideways share of the direction sets the angle: a waypoint at local (3, 0, 4) is 5 away,
  // so the wheels turn to 0.6 of maxSteerAngle. Standing on the waypoint gives 0 and avoids a
  // division by zero.
  const float steer = distance > 0.0f ? relative.x / distance * maxSteerAngle : 0.0f;
  FL->steerAngle = steer;
  FR->steerAngle = steer;
  // With target and wheels equal, blendSteering changes nothing unless avoidObstacles sets another
  // target afterwards.
  targetSteerAngle = steer;
}

void SelfDrive::setMotorTorque(float torque) {
  for (physics::WheelCollider* wheel : {FL.get(), FR.get(), BL.get(), BR.get()}) wheel->motorTorque = torque;
}

void SelfDrive::placeWheelModels() {
  follow(*TireFL, *FL);
  follow(*TireFR, *FR);
}

void SelfDrive::nextWaypointWhenClose(const engine::Transform& car) {
  const engine::Transform* node = nodes[static_cast<std::size_t>(currentNode)].get();
  if (node == nullptr || glm::distance(car.position(), node->position()) >= reachDistance) return;
  // Wraps to the first: with 4 waypoints, 3 is followed by 0. Steering has already run, so the new
  // waypoint counts from the next step.
  currentNode = (currentNode + 1) % static_cast<int>(nodes.size());
}

void SelfDrive::avoidObstacles(const engine::Transform& car, float stepSeconds) {
  const SensorReading reading =
      senseObstacles(car, FrontSensorLayout{sensorLength, frontSensorPos, frontSideSensorPos, frontSensorAngle});
  avoiding = reading.avoiding;
  if (!avoiding) {
    isStuck = false;  // the swerving time already spent still counts toward the next stretch
    return;
  }
  targetSteerAngle = reading.multiplier * maxSteerAngle;
  // Runs down only in steps spent avoiding: with 0.5 left and steps of 0.02, the car counts as
  // stuck after about 25 of them, and the counter is refilled at once.
  countdown = std::max(countdown - stepSeconds, 0.0f);
  if (countdown <= 0.0f) {
    isStuck = true;
    countdown = swerveSecondsBeforeStuck;
  }
  // Reversing goes on until a step finds no obstacle, which clears isStuck above.
  if (isStuck) setMotorTorque(reverseTorque);
}

void SelfDrive::blendSteering(float stepSeconds) {
  // The cap keeps a long step from overshooting the target. With a share of 0.25, wheels at 10 and
  // a target of -10 go to 5.
  const float share = std::min(1.0f, stepSeconds * turnSpeed);
  for (physics::WheelCollider* wheel : {FL.get(), FR.get()}) {
    wheel->steerAngle += (targetSteerAngle - wheel->steerAngle) * share;
  }
}

}  // namespace arcade
