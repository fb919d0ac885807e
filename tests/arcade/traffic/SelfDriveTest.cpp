#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "arcade/traffic/SelfDrive.h"
#include "TrafficScene.h"

namespace {

using traffictest::TrafficScene;

// The car parked at the origin facing +z with its only waypoint straight ahead, so the waypoint
// asks for no steering and whatever the wheels turn comes from the rays. The sensors start at
// (0, 1, 0.5); the front rays at x = +-1.2 reach 25 units, the side rays 5.
struct ParkedCar : TrafficScene {
  engine::SceneObject& taxi = car({0.0f, 0.0f, 0.0f}, true);
  arcade::SelfDrive& drive = driver(taxi, loop({{0.0f, 0.0f, 200.0f}}));

  // One physics step; the front wheels then stand at a tenth of the way (0.02 s x 5 per second)
  // from straight ahead to the swerve, so at multiplier x 7 degrees.
  float sensedMultiplier() {
    frames(1);
    const float fl = wheel(taxi, "FL").steerAngle;
    EXPECT_FLOAT_EQ(fl, wheel(taxi, "FR").steerAngle);
    return fl / (drive.maxSteerAngle * kFrameTurnShare);
  }
  static constexpr float kFrameTurnShare = traffictest::kFrame * 5.0f;
};

struct Box {
  glm::vec3 at, size;
  float yaw = 0.0f;
  bool trigger = false;
};
struct SensorCase {
  const char* name;
  std::vector<Box> obstacles;
  bool avoiding;
  float multiplier;
};

const Box kRightSide{{3.0f, 1.0f, 0.5f}, glm::vec3(1.0f)};
const Box kLeftSide{{-3.0f, 1.0f, 0.5f}, glm::vec3(1.0f)};
// Only the front-right ray turned 20 degrees outward meets this post (10 units along it).
const Box kOnFrontRightAngle{{4.62f, 1.0f, 9.9f}, glm::vec3(1.0f)};
const Box kOnFrontLeftAngle{{-4.62f, 1.0f, 9.9f}, glm::vec3(1.0f)};
const Box kOnFrontRightForward{{1.2f, 1.0f, 10.0f}, glm::vec3(0.5f)};
const Box kOnFrontLeftForward{{-1.2f, 1.0f, 10.0f}, glm::vec3(0.5f)};

TEST(SelfDriveSensors, RaysCombineIntoTheSwerve) {
  const std::vector<SensorCase> cases = {
      {"nothing near", {}, false, 0.0f},
      {"right side", {kRightSide}, true, -1.0f},
      {"left side", {kLeftSide}, true, 1.0f},
      {"side obstacle beyond a fifth of the length", {{{6.0f, 1.0f, 0.5f}, glm::vec3(1.0f)}}, false, 0.0f},
      {"both sides: the left result wins", {kRightSide, kLeftSide}, true, 1.0f},
      {"both sides, then the front-right angled ray", {kRightSide, kLeftSide, kOnFrontRightAngle}, true, 0.5f},
      {"front-right angled ray only", {kOnFrontRightAngle}, true, -0.5f},
      {"front-left angled ray only", {kOnFrontLeftAngle}, true, 0.5f},
      {"front-right forward ray", {kOnFrontRightForward}, true, -1.0f},
      {"front-left forward ray", {kOnFrontLeftForward}, true, 1.0f},
      // A forward hit means the angled ray of that side is not cast.
      {"front-right forward and angled", {kOnFrontRightForward, kOnFrontRightAngle}, true, -1.0f},
      {"front-left forward and angled", {kOnFrontLeftForward, kOnFrontLeftAngle}, true, 1.0f},
      // Straight ahead only: the centre ray, turned away from the side the struck face looks to.
      {"ahead, face looking to -x", {{{0.0f, 1.0f, 10.0f}, glm::vec3(2.0f), 30.0f}}, true, 0.5f},
      {"ahead, face looking to +x", {{{0.0f, 1.0f, 10.0f}, glm::vec3(2.0f), -30.0f}}, true, -0.5f},
      // A wall across the road: both forward rays hit, cancel out, and the centre ray decides.
      {"wall, face looking to -x", {{{0.0f, 1.0f, 10.0f}, {8.0f, 2.0f, 1.0f}, 10.0f}}, true, 0.5f},
      {"wall, face looking to +x", {{{0.0f, 1.0f, 10.0f}, {8.0f, 2.0f, 1.0f}, -10.0f}}, true, -0.5f},
      {"wall beyond the front rays", {{{0.0f, 1.0f, 27.0f}, {8.0f, 2.0f, 1.0f}}}, false, 0.0f},
      // A lap line or curve zone across the road is a trigger: nothing to swerve from.
      {"trigger across the road", {{{0.0f, 1.0f, 10.0f}, {8.0f, 2.0f, 1.0f}, 10.0f, true}}, false, 0.0f},
      {"trigger beside the car", {{kRightSide.at, kRightSide.size, 0.0f, true}}, false, 0.0f},
  };
  for (const SensorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParkedCar scene;
    for (const Box& box : c.obstacles) scene.obstacle(box.at, box.size, box.yaw, box.trigger);
    EXPECT_NEAR(scene.sensedMultiplier(), c.multiplier, 1e-4f);
    EXPECT_EQ(scene.drive.isAvoiding(), c.avoiding);
  }
}

TEST(SelfDriveSensors, RaysFollowTheCarsHeading) {
  // Turned to face +x, the car's right side looks to -z.
  ParkedCar scene;
  scene.taxi.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  scene.obstacle({0.5f, 1.0f, -3.0f}, glm::vec3(1.0f));
  scene.frames(1);
  EXPECT_TRUE(scene.drive.isAvoiding());  // facing +z, no ray would reach that box
}

// Swerving time adds up over separate stretches; once it reaches ten seconds the car reverses
// until the obstacle is gone. The frame loop runs a whole number of 0.02 s physics steps per frame,
// so a stretch of game time may hold a step more or less: the checks allow a few steps.
TEST(SelfDrive, ReversesAfterTenSecondsOfSwervingInTotal) {
  ParkedCar scene;
  auto torque = [&] { return scene.wheel(scene.taxi, "BL").motorTorque; };
  engine::SceneObject& post = scene.obstacle({3.0f, 1.0f, 0.5f}, glm::vec3(1.0f));
  const glm::vec3 beside = post.transform().position(), away{300.0f, 1.0f, 0.0f};
  // The physics world takes in a moved collider at the end of the step, so the rays of the step
  // in which it moves still see it where it was; one step later they see the move.
  auto moveTo = [&](engine::SceneObject& object, glm::vec3 at) {
    object.transform().setPosition(at);
    scene.frames(2);
  };

  scene.run(4.0f);
  moveTo(post, away);
  const float left = scene.drive.swerveSecondsLeft();
  EXPECT_NEAR(left, 6.0f, 0.05f);
  scene.run(3.0f);
  EXPECT_FALSE(scene.drive.isAvoiding());
  EXPECT_FLOAT_EQ(scene.drive.swerveSecondsLeft(), left);  // driving free neither refills nor spends it
  EXPECT_FLOAT_EQ(torque(), 400.0f);

  moveTo(post, beside);
  scene.run(5.8f);
  EXPECT_FALSE(scene.drive.isReversing());
  EXPECT_FLOAT_EQ(torque(), 400.0f);
  scene.run(0.3f);
  EXPECT_TRUE(scene.drive.isReversing());
  for (const char* name : {"FL", "FR", "BL", "BR"}) EXPECT_FLOAT_EQ(scene.wheel(scene.taxi, name).motorTorque, -400.0f);
  EXPECT_GT(scene.drive.swerveSecondsLeft(), 9.6f);  // refilled for the next time

  scene.run(2.0f);
  EXPECT_TRUE(scene.drive.isReversing());  // reverses for as long as the obstacle is sensed
  moveTo(post, away);
  EXPECT_FALSE(scene.drive.isReversing());
  EXPECT_FLOAT_EQ(torque(), 400.0f);
}

// A car on the ground laps a square of waypoints: it reaches each in turn and wraps to the first.
TEST(SelfDrive, DrivesAroundTheWaypointLoop) {
  TrafficScene scene;
  scene.ground();
  engine::SceneObject& taxi = scene.car({0.0f, 0.6f, 0.0f}, false);
  const std::vector<glm::vec3> corners = {{0, 0, 60}, {60, 0, 60}, {60, 0, 0}, {0, 0, 0}};
  engine::Transform& waypoints = scene.loop({corners[0], corners[1], corners[2], corners[3]});
  arcade::SelfDrive& drive = scene.driver(taxi, waypoints);
  ASSERT_EQ(drive.nodeCount(), 4);

  std::vector<int> visited;
  for (int frame = 0; frame < 50 * 120 && visited.size() < 6; ++frame) {
    const int before = drive.currentNodeIndex();
    scene.frames(1);
    if (drive.currentNodeIndex() == before) continue;
    visited.push_back(drive.currentNodeIndex());
    // Moved on because the car came within 13 units of the waypoint it was heading for.
    const glm::vec3 reached = corners[static_cast<std::size_t>(before)];
    const glm::vec3 at = taxi.transform().position();
    EXPECT_LT(glm::distance(glm::vec3(at.x, 0.0f, at.z), reached), 13.5f);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  EXPECT_FALSE(drive.isReversing());
}

// Waypoints are taken depth first: a waypoint's own children come before its later siblings.
TEST(SelfDrive, NestedWaypointsAreVisitedDepthFirst) {
  TrafficScene scene;
  engine::SceneObject& taxi = scene.car({0.0f, 0.0f, 0.0f}, true);
  engine::SceneObject& parent = scene.engine.createObject("Waypoints");
  auto node = [&](const char* name, engine::Transform& under, glm::vec3 at) -> engine::Transform& {
    engine::SceneObject& made = scene.engine.createObject(name, &under);
    made.transform().setPosition(at);
    return made.transform();
  };
  engine::Transform& a = node("A", parent.transform(), {0.0f, 0.0f, 20.0f});
  node("A1", a, {20.0f, 0.0f, 20.0f});
  node("B", parent.transform(), {-20.0f, 0.0f, 20.0f});
  arcade::SelfDrive& drive = scene.driver(taxi, parent.transform());
  ASSERT_EQ(drive.nodeCount(), 3);

  struct Stop {
    glm::vec3 at;
    int next;
    float steer;  // toward the next waypoint, seen from the car facing +z
  };
  const Stop stops[] = {{{0, 0, 20}, 1, 70.0f}, {{20, 0, 20}, 2, -70.0f}, {{-20, 0, 20}, 0, 70.0f}};
  for (const Stop& stop : stops) {
    taxi.transform().setPosition(stop.at);
    scene.frames(2);  // reaches the waypoint, then steers toward the next
    EXPECT_EQ(drive.currentNodeIndex(), stop.next);
    EXPECT_NEAR(TrafficScene::wheel(taxi, "FL").steerAngle, stop.steer, 1e-3f);
  }
}

TEST(SelfDrive, FrontWheelModelsStandOnTheirWheelColliders) {
  ParkedCar scene;
  scene.frames(1);
  for (const char* pair : {"FL", "FR"}) {
    SCOPED_TRACE(pair);
    glm::vec3 position;
    glm::quat rotation;
    scene.wheel(scene.taxi, pair).getWorldPose(position, rotation);
    const std::string model = std::string(pair) == "FL" ? "Body/fl_wheel" : "Body/fr_wheel";
    EXPECT_LT(glm::distance(scene.taxi.transform().find(model)->position(), position), 1e-4f);
  }
}

// A car the behaviour cannot drive is left alone, with a line that says what the scene lacks.
TEST(SelfDrive, CarOrLoopMissingPartsIsLeftAloneWithAnError) {
  struct Case {
    const char* name;
    const char* removed;  // a car part removed before the driver wakes, or none
    bool emptyLoop;
    const char* line;
  };
  const Case cases[] = {
      {"no waypoints", nullptr, true, "no waypoints below the waypoint parent"},
      {"no BR wheel collider", "Wheels/BR", false, "wheel colliders FL, FR, BL, BR"},
      {"no fr_wheel model", "Body/fr_wheel", false, "wheel models fl_wheel, fr_wheel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrafficScene scene;
    engine::SceneObject& taxi = scene.car({0.0f, 0.0f, 0.0f}, true);
    if (c.removed != nullptr) {
      scene.engine.destroy(taxi.transform().find(c.removed)->sceneObject());
      scene.frames(1);
    }
    engine::Transform& waypoints = c.emptyLoop ? scene.loop({}) : scene.loop({{0.0f, 0.0f, 50.0f}});
    scene.driver(taxi, waypoints);
    scene.frames(2);
    EXPECT_TRUE(scene.engine.log().capture().contains(engine::LogLevel::Error, c.line));
    EXPECT_FLOAT_EQ(TrafficScene::wheel(taxi, "FL").motorTorque, 0.0f);
  }
}

}  // namespace
