// Lap counting in a room race on a real room server: this device's own car is told from another
// player's copy by its network view.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/ui/Text.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/laps/LapCheckmanager.h"
#include "race/laps/LapController.h"
#include "tests/race/laps/LapCourse.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace lapstest {
namespace {

using rooms::test::Device;
using rooms::test::RoomsHarness;

// "Car": a network view on a racing car's body.
rooms::views::NetworkObjects::TemplateFinder carTemplates() {
  // Each call makes its own cache, so the two devices never share a template, which belongs to the
  // engine that created it. The shared pointer lets copies of the returned function use one cache:
  // the first "Car" request builds the template and later ones get the same object.
  auto made = std::make_shared<engine::SceneObject*>(nullptr);
  return [made](engine::Engine& engine, const std::string& name) -> const engine::SceneObject* {
    if (name != "Car") return nullptr;
    if (*made == nullptr) {
      *made = &engine.createTemplate(name);
      fitCarBody(**made);
      (*made)->addComponent<rooms::views::NetworkViewComponent>();
    }
    return *made;
  };
}

class LapsRoomRaceTest : public ::testing::Test {
 protected:
  // Both devices must be in the room before the cars are spawned, because the rival's car has to
  // reach this device as a copy. The track is opened with false, so the race starts as a room
  // race.
  void SetUp() override {
    ASSERT_TRUE(harness.error().empty()) << harness.error();
    resetLapStatics();
    ASSERT_TRUE(harness.enterRoom(rival, "race"));
    ASSERT_TRUE(harness.enterRoom(me, "race"));
    course.open(false);
    rivalCar = rival.objects->instantiate("Car", {30.0f, 0.0f, 0.0f}, {});
    myCar = me.objects->instantiate("Car", {30.0f, 0.0f, 0.0f}, {});
    ASSERT_TRUE(rivalCar && myCar);
    const int rivalView = rivalCar->getComponent<rooms::views::NetworkViewComponent>()->viewId();
    // The copy arrives through the room server some steps after the rival spawns its car. It is
    // looked up by the rival's view id, which is the same on both devices.
    ASSERT_TRUE(harness.stepUntil([&] { return me.objects->find(rivalView) != nullptr; }));
    rivalCopy = &me.objects->find(rivalView)->sceneObject();
    course.releaseHud();
  }
  void TearDown() override { resetLapStatics(); }

  int laps() const { return race::LapController::LapCounter; }

  RoomsHarness harness;
  Device& rival = harness.addDevice("rival", carTemplates());
  // The game's device comes last: its engine is the current one.
  Device& me = harness.adoptDevice("me", std::make_unique<engine::Engine>(engine::EngineOptions{5, {}, "test", false}),
                                   carTemplates());
  physics::PhysicsWorld world_{*me.engine};
  // Course frames go through the harness instead of stepping this engine alone, so the room stays
  // live while a car is driven. The course takes the engine by reference, so it must be declared
  // after the device that owns it.
  LapCourse course{*me.engine, [this] { harness.step(); }};
  engine::SceneObject* rivalCar = nullptr;
  engine::SceneObject* myCar = nullptr;
  engine::SceneObject* rivalCopy = nullptr;
};

TEST_F(LapsRoomRaceTest, OnlyTheLocalCarCountsAndThreeLapsEndNothingHere) {
  ASSERT_FALSE(rivalCopy->getComponent<rooms::views::NetworkViewComponent>()->isMine());
  course.drive(*rivalCopy, "COLK");
  // A racing car with no network view at all is treated like another player's car here, though the
  // same car counts in single player.
  engine::SceneObject& unviewed = course.addCar(true, false);
  course.drive(unviewed, "COLK");
  EXPECT_EQ(laps(), 0);
  EXPECT_FALSE(race::LapCheckmanager::IsLapCompleted) << "another player's car does not arm the checkpoint";
  EXPECT_TRUE(course.blocks[0]->activeSelf()) << "nor open the line";
  EXPECT_TRUE(course.firstCollider->activeSelf());

  for (int lap = 1; lap <= 3; ++lap) {
    // The clock is set to 20, 40 and 60 s, runs a fraction of a second more before the line, and
    // is shown one second ahead: 20.15 s gives 00:21, and 60.15 s gives 01:01.
    course.line->timeRemaining = 20.0f * static_cast<float>(lap);
    course.drive(*myCar, "COLK");
    EXPECT_EQ(laps(), lap);
    EXPECT_EQ(course.lapCount->text(), std::to_string(lap));
  }
  EXPECT_EQ(course.lapTimes[0]->text(), "00:21");
  EXPECT_EQ(course.lapTimes[1]->text(), "00:41");
  EXPECT_EQ(course.lapTimes[2]->text(), "01:01");
  // Eleven seconds outlast the ten after which a single-player finish would open the results.
  course.seconds(11.0f);
  EXPECT_EQ(course.activeScene(), TrackScene) << "a room race is ended by the weapons, not here";
  EXPECT_TRUE(course.hud->activeSelf());
  EXPECT_FALSE(course.finishPanel->activeSelf());

  course.drive(*myCar, "OLK");
  EXPECT_EQ(laps(), 3) << "a crossing without the checkpoint";
  course.drive(*myCar, "COLK");
  EXPECT_EQ(laps(), 4) << "the count goes on being shown";
  EXPECT_EQ(course.lapCount->text(), "4");
}

// The local player's car in a race that reads as single player: both counts see the crossing.
TEST_F(LapsRoomRaceTest, OneCrossingCountsOnceWhenBothCountsApply) {
  // The preference is changed after the track has opened and the car is spawned, so the crossing
  // itself must read it. The car is also the local player's, so both conditions for counting hold
  // at once.
  me.engine->preferences().setString("Singleplayer", "Level");
  course.drive(*myCar, "COLK");
  EXPECT_EQ(laps(), 1);
  EXPECT_EQ(course.lapCount->text(), "1");
  course.drive(*myCar, "OLK");
  EXPECT_EQ(laps(), 1);
}

}  // namespace
}  // namespace lapstest
