#include <gtest/gtest.h>

#include "platform/engine/media/Animator.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "race/scenery/BrigdeCollider.h"
#include "tests/race/scenery/SceneryScene.h"

namespace {

using scenerytest::SceneryScene;

class BridgeTest : public ::testing::Test {
 protected:
  // The tag is what lets the bridge carry cars; one test takes it away again. The animator starts
  // disabled, so finding it enabled later shows that the bridge did it.
  void SetUp() override {
    bridgeZone.setTag("BridgeOpen");
    bridge.Evm = lift;
    animator.setEnabled(false);
  }

  // These helpers dereference the component they look up, so they work only on cars that have it.
  static bool drives(engine::SceneObject& car) { return car.getComponent<kit::CarController>()->enabled(); }
  static bool aiDrives(engine::SceneObject& car) { return car.getComponentInChildren<kit::AiDriver>(true)->enabled(); }
  static bool streams(engine::SceneObject& car) {
    return car.getComponent<rooms::views::NetworkTransformSync>()->enabled();
  }
  static physics::Rigidbody& body(engine::SceneObject& car) { return *car.getComponent<physics::Rigidbody>(); }

  // Drives a car over the bridge: in, and out again after the two frames of the entry.
  void cross(engine::SceneObject& car) {
    scene.driveIn(car);
    scene.driveOut(car);
  }

  // The scene must stay the first member: the zone, the bridge, the lift and the animator are
  // references to things created through it, in this order.
  SceneryScene scene;
  engine::SceneObject& bridgeZone = scene.zone("Bridge");
  race::BrigdeCollider& bridge = bridgeZone.addComponent<race::BrigdeCollider>();
  engine::SceneObject& lift = scene.engine.createObject("Lift");
  engine::Animator& animator = lift.addComponent<engine::Animator>();
};

TEST_F(BridgeTest, SinglePlayerCarRidesPassivelyAndGetsItsDrivingAndMassBackTenSecondsLater) {
  engine::SceneObject& jeep = scene.car("Jeep", 1200.0f);
  scene.frames(1);
  EXPECT_EQ(race::BrigdeCollider::Instance.get(), &bridge);

  cross(jeep);
  EXPECT_FALSE(drives(jeep));
  EXPECT_FALSE(aiDrives(jeep));
  EXPECT_TRUE(streams(jeep)) << "a single-player ride leaves the placement stream alone";
  EXPECT_TRUE(animator.enabled());
  EXPECT_FLOAT_EQ(animator.speed(), 0.5f);
  ASSERT_EQ(bridge.jeep.size(), 1u);
  EXPECT_EQ(bridge.jeep[0].get(), &jeep);
  EXPECT_EQ(bridge.Mass, std::vector<float>{1200.0f});
  EXPECT_EQ(scene.logged("single"), 1);
  EXPECT_EQ(scene.logged(" s"), 1);
  EXPECT_EQ(scene.logged("Mul"), 0);

  body(jeep).setMass(300.0f);  // the ride may change it; the bridge hands the car back as it came
  scene.seconds(9.8f);
  EXPECT_FALSE(drives(jeep));
  EXPECT_EQ(scene.logged("wait Z"), 0);
  scene.seconds(0.2f);
  EXPECT_TRUE(drives(jeep));
  EXPECT_TRUE(aiDrives(jeep)) << "the car drives on by itself";
  EXPECT_FLOAT_EQ(body(jeep).mass(), 1200.0f);
  EXPECT_FALSE(animator.enabled());
  EXPECT_EQ(scene.logged("wait Z"), 1);
}

// A car the player steers has its AI driver off; the ride does not hand it to the AI.
TEST_F(BridgeTest, ACarWhoseAiDriverWasOffIsHandedBackWithItOff) {
  for (const bool singlePlayer : {true, false}) {
    SCOPED_TRACE(singlePlayer ? "single player" : "room race");
    scene.setSinglePlayer(singlePlayer);
    engine::SceneObject& steered = scene.car(singlePlayer ? "Steered" : "Steered online");
    steered.getComponentInChildren<kit::AiDriver>(true)->setEnabled(false);
    engine::SceneObject& driven = scene.car(singlePlayer ? "Driven" : "Driven online");
    scene.frames(1);
    cross(steered);
    cross(driven);
    EXPECT_FALSE(aiDrives(driven));
    scene.seconds(36.0f);  // past every ride and the room race's rest
    EXPECT_TRUE(drives(steered));
    EXPECT_FALSE(aiDrives(steered));
    EXPECT_TRUE(drives(driven));
    EXPECT_TRUE(aiDrives(driven));
  }
}

// The list of carried cars is never emptied here, so old passengers are handed back along with new
// ones. The size goes from 1 for the first car to 3 after the second car's two entries.
TEST_F(BridgeTest, EveryEntryHandsBackEveryCarItEverCarried) {
  engine::SceneObject& first = scene.car("First");
  engine::SceneObject& second = scene.car("Second");
  engine::SceneObject& traffic = scene.car("Taxi", 900.0f, false);
  scene.frames(1);
  cross(first);
  // One second more than the wait, so the first ride is over before the car is stopped by hand.
  scene.seconds(11.0f);
  ASSERT_TRUE(drives(first));

  // Something else stops the first car; any later entry, even of traffic, hands it back again.
  first.getComponent<kit::CarController>()->setEnabled(false);
  cross(traffic);
  EXPECT_TRUE(drives(traffic)) << "traffic does not board";
  EXPECT_EQ(bridge.jeep.size(), 1u);
  scene.seconds(10.0f);
  EXPECT_TRUE(drives(first));

  first.getComponent<kit::CarController>()->setEnabled(false);
  cross(second);
  cross(second);  // in single player the same car is listed again on every entry
  EXPECT_FALSE(drives(second));
  ASSERT_EQ(bridge.jeep.size(), 3u);
  EXPECT_EQ(bridge.jeep[2].get(), &second);
  scene.seconds(10.0f);
  EXPECT_TRUE(drives(first));
  EXPECT_TRUE(drives(second));
}

TEST_F(BridgeTest, ABridgeWithoutItsTagCarriesNothing) {
  bridgeZone.setTag("Untagged");
  engine::SceneObject& jeep = scene.car("Jeep");
  scene.frames(1);
  cross(jeep);
  EXPECT_TRUE(drives(jeep));
  EXPECT_FALSE(animator.enabled());
  EXPECT_TRUE(bridge.jeep.empty());
  // The mode message still appears, so the bridge gets as far as choosing the mode even when the
  // missing tag keeps the car from boarding.
  EXPECT_EQ(scene.logged("single"), 1);
  EXPECT_EQ(scene.logged(" s"), 0);
}

TEST_F(BridgeTest, RoomRaceStopsThePlacementStreamAndLiftsOnlyOncePerRideAndRest) {
  scene.setSinglePlayer(false);
  engine::SceneObject& jeep = scene.car("Jeep", 1500.0f);
  scene.frames(1);

  cross(jeep);
  EXPECT_FALSE(drives(jeep));
  EXPECT_FALSE(aiDrives(jeep));
  EXPECT_FALSE(streams(jeep));
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(bridge.count, 1);
  EXPECT_EQ(scene.logged("Mul"), 1);
  EXPECT_EQ(scene.logged(" Z"), 1);
  EXPECT_EQ(scene.logged("single"), 0);

  scene.seconds(2.0f);
  cross(jeep);
  EXPECT_EQ(bridge.jeep.size(), 1u) << "a room race lists each car once";
  EXPECT_EQ(bridge.Mass, std::vector<float>{1500.0f});

  scene.seconds(8.0f);  // ten seconds after the first entry
  EXPECT_TRUE(drives(jeep));
  EXPECT_TRUE(aiDrives(jeep));
  EXPECT_TRUE(streams(jeep));
  EXPECT_FALSE(animator.enabled());

  // During the rest the bridge takes the car but does not lift again.
  scene.seconds(2.0f);
  cross(jeep);
  EXPECT_FALSE(drives(jeep));
  EXPECT_FALSE(animator.enabled());
  EXPECT_EQ(bridge.count, 1);

  scene.seconds(25.0f);  // 35 s after the first entry, the rest is over
  EXPECT_EQ(bridge.count, 0);
  cross(jeep);
  EXPECT_TRUE(animator.enabled());
  EXPECT_FLOAT_EQ(animator.speed(), 0.5f);
}

}  // namespace
