/*
 * Tests trigger zones by moving tagged kinematic bodies into them, or by building a car inside
 * one, and stepping the physics. One routine, templated on the zone type, checks both steering
 * zones, because each raises its own static flag under the same conditions. The push zone is
 * tested apart from them, with a table of hierarchies, tags, masses and headings.
 */
#include "arcade/animation/AnimationScene.h"
#include "arcade/animation/PushVehicleControllerHalf.h"
#include "arcade/animation/RotateVechileSteering.h"
#include "arcade/animation/RotateVechileSteeringRight.h"
#include "race/SwitchController.h"

namespace {

using animtest::AnimationScene;
using animtest::sameRotation;
using animtest::turn;

class SteeringZoneTest : public ::testing::Test {
 protected:
  // These statics outlive a scene and keep their values from test to test, so each test must start
  // with them lowered.
  void SetUp() override {
    race::SwitchController::isAIControlEnabled = false;
    arcade::RotateVechileSteering::SteeringRotate = false;
    arcade::RotateVechileSteeringRight::SteeringRotate = false;
    car.transform().setLocalEulerAngles({0.0f, 30.0f, 0.0f});
  }
  // Lowers the switch for tests outside this fixture, which do not run its SetUp.
  void TearDown() override { race::SwitchController::isAIControlEnabled = false; }

  // Both kinds of curve zone follow the same rules, each on its own flag.
  template <class Zone>
  void checkTriggerRules() {
    scene.zone("Curve").addComponent<Zone>().vehicle = car;
    engine::SceneObject& body = scene.mover("Collider");
    engine::SceneObject& player = scene.mover("Player");
    scene.frames(1);

    scene.driveIn(body);
    EXPECT_FALSE(Zone::SteeringRotate) << "self-driving is off";
    scene.driveOut(body);

    race::SwitchController::isAIControlEnabled = true;
    // The player stays inside from here on, so the flag raised next comes from the entry of the
    // body tagged Collider.
    scene.driveIn(player);
    EXPECT_FALSE(Zone::SteeringRotate) << "only colliders tagged Collider count";
    scene.driveIn(body);
    EXPECT_TRUE(Zone::SteeringRotate);

    race::SwitchController::isAIControlEnabled = false;
    scene.driveOut(body);
    EXPECT_FALSE(Zone::SteeringRotate) << "leaving lowers the flag even after self-driving was switched off";
  }

  AnimationScene scene;
  engine::SceneObject& car = scene.engine.createObject("SelfDrivingCar");
};

TEST_F(SteeringZoneTest, TheFlagRisesWhileSelfDrivingAndFallsOnLeaving) {
  checkTriggerRules<arcade::RotateVechileSteering>();
  EXPECT_FALSE(arcade::RotateVechileSteeringRight::SteeringRotate) << "the right-hand zones keep their own flag";
}

TEST_F(SteeringZoneTest, TheRightHandZoneRaisesItsOwnFlagAndTurnsNothing) {
  // Compared across the whole routine, including the frames in which the flag was up.
  const glm::quat before = car.transform().localRotation();
  checkTriggerRules<arcade::RotateVechileSteeringRight>();
  EXPECT_FALSE(arcade::RotateVechileSteering::SteeringRotate);
  EXPECT_TRUE(sameRotation(before, car.transform().localRotation()));
}

TEST_F(SteeringZoneTest, TurnsTheVehicleAboutMinusTheZonesUpInTheVehiclesOwnAxesUntilItLeaves) {
  engine::SceneObject& curve = scene.zone("Curve");
  curve.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});  // its up is world -x
  auto& steering = curve.addComponent<arcade::RotateVechileSteering>();
  steering.vehicle = car;
  steering.smoth = 50.0f;  // one degree per 0.02 s frame
  engine::SceneObject& body = scene.mover("Collider");
  race::SwitchController::isAIControlEnabled = true;
  scene.frames(1);
  scene.driveIn(body);
  ASSERT_TRUE(arcade::RotateVechileSteering::SteeringRotate);

  // Taken after driveIn, when turning may already have begun, so just the next three frames count:
  // 3 x 50 x 0.02 = 3 degrees. Minus the zone's up is +x, which is applied as the car's own x even
  // though the car is yawed by 30 degrees.
  const glm::quat before = car.transform().localRotation();
  scene.frames(3);
  EXPECT_TRUE(sameRotation(before * turn(3.0f, {1, 0, 0}), car.transform().localRotation()));

  scene.driveOut(body);
  // Read after the frame in which the body leaves; from then on the rotation must hold.
  const glm::quat left = car.transform().localRotation();
  scene.frames(3);
  EXPECT_TRUE(sameRotation(left, car.transform().localRotation()));
}

TEST_F(SteeringZoneTest, ANewZoneStartsWithTheFlagDown) {
  // Plays the part of a flag left up by an earlier zone; adding the component must lower it before
  // a frame runs.
  arcade::RotateVechileSteering::SteeringRotate = true;
  scene.zone("Curve").addComponent<arcade::RotateVechileSteering>().vehicle = car;
  EXPECT_FALSE(arcade::RotateVechileSteering::SteeringRotate);
}

TEST(PushVehicleControllerHalf, PushesTheCarsRootAlongWorldZOnceWhateverItsMassOrHeading) {
  struct Case {
    const char* what;
    const char* tag;
    int depth;  // how far below the car's root the tagged collider sits
    float mass;
    float yaw;
    float pushed;  // expected gain of speed along world z
  };
  // The gain of 0.2 equals 10 x 0.02, the force amount times one step, and stays the same at mass
  // 1500. Depth 2 makes the car the collider's grandparent; at depth 1 there is no grandparent,
  // and at depth 3 it is a part without a body.
  const Case cases[] = {
      {"the player's collider two levels down", "Player", 2, 1.0f, 0.0f, 0.2f},
      {"a heavy car turned sideways", "Player", 2, 1500.0f, 90.0f, 0.2f},
      {"an untagged collider", "Untagged", 2, 1.0f, 0.0f, 0.0f},
      {"a collider without a grandparent", "Player", 1, 1.0f, 0.0f, 0.0f},
      {"a grandparent without a rigid body", "Player", 3, 1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    AnimationScene scene;
    scene.zone("PushZone").addComponent<arcade::PushVehicleControllerHalf>().forceamount = 10;
    // Created at the origin, inside the zone, so entering needs no movement.
    engine::SceneObject& root = scene.engine.createObject("Car");
    root.transform().setLocalEulerAngles({0.0f, c.yaw, 0.0f});
    auto& body = root.addComponent<physics::Rigidbody>();
    body.setMass(c.mass);
    body.setUseGravity(false);
    engine::Transform* holder = &root.transform();
    // Adds depth - 1 plain parts below the car; with depth 2 that is one part between car and
    // hull.
    for (int level = 1; level < c.depth; ++level) holder = &scene.engine.createObject("Part", holder).transform();
    engine::SceneObject& hull = scene.engine.createObject("Hull", holder);
    hull.setTag(c.tag);
    hull.addComponent<physics::BoxCollider>();

    scene.frames(6);  // entered in the first step, pushed in the next; staying pushes no more
    const glm::vec3 v = body.velocity();
    EXPECT_NEAR(v.z, c.pushed, 1e-4f) << c.what;
    // At a yaw of 90 degrees the car's forward lies along world x, so zero here shows that the
    // push ignores its heading.
    EXPECT_NEAR(v.x, 0.0f, 1e-4f) << c.what;
  }
}

}  // namespace
