// The weapons in a room race on a real room server: the oil spill, ghost mode and the race end reach
// every player's copy of the car; each device acts on its own road, reel and extras.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arcade/pickups/OilSpillManager.h"
#include "arcade/pickups/Slots.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/laps/LapController.h"
#include "tests/arcade/weapons/WeaponCar.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace weaponstest {
namespace {

using arcade::PlayerWeapon;
using rooms::test::Device;
using rooms::test::RoomsHarness;

// "Car": a network view on a car with its weapons, made lazily in each device's engine.
rooms::views::NetworkObjects::TemplateFinder carTemplates() {
  // The finder and its copies share this one slot, so the template is built at the first request
  // for "Car" and reused after that. A template belongs to the engine that made it, so each device
  // needs a finder from its own call of carTemplates().
  auto made = std::make_shared<engine::SceneObject*>(nullptr);
  return [made](engine::Engine& engine, const std::string& name) -> const engine::SceneObject* {
    if (name != "Car") return nullptr;
    if (*made == nullptr) {
      *made = &engine.createTemplate(name);
      (*made)->addComponent<rooms::views::NetworkViewComponent>();
      fitWeaponCar(engine, **made);
    }
    return *made;
  };
}

class WeaponsRoomRaceTest : public ::testing::Test {
 protected:
  // Both devices enter the same room before ann's car is made, and the set-up ends only once that
  // car has a copy on the other device. The tests can therefore use annCopy without checking it.
  void SetUp() override {
    ASSERT_TRUE(harness.error().empty()) << harness.error();
    resetStatics();
    for (Device* device : {&ann, &me}) {
      device->engine->preferences().setString("Singleplayer", " ");
      // The race end loads this scene by name, so each device needs one registered; a single
      // placeholder object is enough to fill it.
      device->engine->scenes().registerScene(9, "LeaderBoard", [](engine::Scene& scene) { scene.createObject("Leaders"); });
      ASSERT_TRUE(harness.enterRoom(*device, "race"));
    }
    // Each device has its own road, reel and finish panel, which lets a test tell on whose HUD a
    // call acted.
    annHud = buildHud(*ann.engine);
    myHud = buildHud(*me.engine);
    annCar = ann.objects->instantiate("Car", {5.0f, 0.0f, 0.0f}, {});
    ASSERT_NE(annCar, nullptr);
    annWeapon = annCar->getComponent<PlayerWeapon>();
    annWeapon->setEnabled(true);  // the countdown's "GO!" on ann's device
    // The view id is the same on both devices, so it finds ann's car among the other device's
    // objects. The copy comes over the network, hence the wait before its pointer is taken.
    const int view = annCar->getComponent<rooms::views::NetworkViewComponent>()->viewId();
    ASSERT_TRUE(harness.stepUntil([&] { return me.objects->find(view) != nullptr; }));
    annCopy = &me.objects->find(view)->sceneObject();
  }
  void TearDown() override { resetStatics(); }

  // Both devices live in one process and share these statics. They are reset before and after each
  // test, so a lap count or a spinning reel cannot leak into the next one.
  static void resetStatics() {
    PlayerWeapon::NoOfMissile = PlayerWeapon::fullBatch;
    arcade::Slots::startSpin = false;
    race::LapController::LapCounter = 0;
  }

  // Turns seconds into steps at 60 a second. The added 0.5 rounds to the nearest step, so a
  // product just under a whole number loses none: 1.0 gives 60.5, cut to 60 steps.
  void seconds(float s) { harness.steps(static_cast<int>(s * 60.0f + 0.5f)); }

  // Looks in one device's engine only and gives null while no spill is there, which is what the
  // waits below test for.
  static engine::SceneObject* spillOn(const Device& device) { return device.engine->find("Oil(Clone)"); }

  RoomsHarness harness;
  Device& ann = harness.addDevice("ann", carTemplates());
  Device& me = harness.addDevice("me", carTemplates());
  Hud annHud;
  Hud myHud;
  engine::SceneObject* annCar = nullptr;
  PlayerWeapon* annWeapon = nullptr;
  engine::SceneObject* annCopy = nullptr;  // ann's car on this player's device
};

TEST_F(WeaponsRoomRaceTest, AnOilSpillIsDroppedOnEveryDeviceUnderItsOwnRoad) {
  annHud.takePrizeBox();
  // takePrizeBox() runs nothing itself, so the engine needs this step before the weapon is used.
  harness.step();
  annWeapon->OilSpil();
  engine::SceneObject* annSpill = spillOn(ann);
  ASSERT_NE(annSpill, nullptr) << "the sender's copy runs at once";
  EXPECT_EQ(annSpill->transform().parent(), &annHud.road->transform());
  EXPECT_FALSE(annHud.slots->enabled());
  EXPECT_TRUE(annHud.inUse->activeSelf());

  ASSERT_TRUE(harness.stepUntil([&] { return spillOn(me) != nullptr; }));
  engine::SceneObject& mySpill = *spillOn(me);
  EXPECT_EQ(mySpill.transform().parent(), &myHud.road->transform());
  // The spill is expected at (5, 0, -3) in the world, the car's place plus the offset, even though
  // its parent is the road.
  EXPECT_LT(glm::distance(mySpill.transform().position(), glm::vec3{5.0f, 0.0f, 0.0f} + kSpillOffset), 1e-4f);
  EXPECT_FALSE(myHud.reel->activeSelf()) << "a reel not shown here is left alone";
  // Half a second more gives a second spill time to turn up; counting at once could miss a
  // duplicate that was still on its way.
  harness.steps(30);
  EXPECT_EQ(ann.engine->findObjectsOfType<arcade::OilSpillManager>().size(), 1u) << "one spill per device";
  EXPECT_EQ(me.engine->findObjectsOfType<arcade::OilSpillManager>().size(), 1u);
}

TEST_F(WeaponsRoomRaceTest, GhostModeHidesTheCarFromTheOthersForFifteenSeconds) {
  // The two devices choose different bumpers and the same ramp, so the checks at the end can tell
  // whose preferences each copy of the car has read.
  ann.engine->preferences().setInt("IndexBumper", 0);
  ann.engine->preferences().setInt("IndexRamp", -1);
  me.engine->preferences().setInt("IndexBumper", 1);
  me.engine->preferences().setInt("IndexRamp", -1);
  annWeapon->GhostPower();
  EXPECT_TRUE(part(*annCar, "Ghost").activeSelf()) << "the user sees the ghost look";
  EXPECT_FALSE(part(*annCar, "Body").activeSelf());
  ASSERT_TRUE(harness.stepUntil([&] { return !part(*annCopy, "Body").activeSelf(); }));
  EXPECT_FALSE(part(*annCopy, "Wheels").activeSelf());
  EXPECT_FALSE(part(*annCopy, "Ghost").activeSelf()) << "the others see nothing of the car";
  // The index counts from 0 and the part names from 1, so ann's index 0 means "Bumper1".
  EXPECT_EQ(part(*annCar, "Bumper1").getComponent<engine::MeshRenderer>()->resolvedInt("Fade"), 3);

  // The copy may have entered ghost mode some steps after ann's car, so the extra half second lets
  // both of them come to the end of it.
  seconds(PlayerWeapon::ghostSeconds + 0.5f);
  for (engine::SceneObject* car : {annCar, annCopy}) {
    EXPECT_TRUE(part(*car, "Body").activeSelf()) << car->name();
    EXPECT_TRUE(part(*car, "Wheels").activeSelf()) << car->name();
    EXPECT_FALSE(part(*car, "Ghost").activeSelf()) << car->name();
  }
  EXPECT_EQ(part(*annCar, "Bumper1").getComponent<engine::MeshRenderer>()->resolvedInt("Opaque"), 0);
  // The copy's end reads this device's extras: bumper variant 1.
  EXPECT_EQ(part(*annCopy, "Bumper2").getComponent<engine::MeshRenderer>()->resolvedInt("Opaque"), 0);
  // An empty result differs from 0: nothing has set "Opaque" here. Had the copy used ann's index
  // 0, this bumper would have a value.
  EXPECT_FALSE(part(*annCopy, "Bumper1").getComponent<engine::MeshRenderer>()->resolvedInt("Opaque").has_value());
}

TEST_F(WeaponsRoomRaceTest, ThreeLapsOfOnePlayerEndTheRaceOnEveryDevice) {
  // One write is enough for both devices, since the counter is a static they share.
  race::LapController::LapCounter = 3;
  ASSERT_TRUE(harness.stepUntil([&] { return myHud.finishPanel->activeSelf(); }));
  EXPECT_TRUE(annHud.finishPanel->activeSelf());
  const auto onLeaderBoard = [](const Device& device) {
    return device.engine->scenes().activeScene().name() == "LeaderBoard";
  };
  // The panel has to come first and the leaderboard later, so neither device may have changed
  // scene yet.
  EXPECT_FALSE(onLeaderBoard(ann) || onLeaderBoard(me));
  // The limit is the leaderboard delay plus one second, in steps at 60 a second.
  ASSERT_TRUE(harness.stepUntil([&] { return onLeaderBoard(ann) && onLeaderBoard(me); },
                                static_cast<int>((PlayerWeapon::leaderBoardSeconds + 1.0f) * 60.0f)));
  // The count must be back at 0 by now, or the next race would begin with three laps done.
  EXPECT_EQ(race::LapController::LapCounter, 0);
}

// The finisher's device announces once, not every frame the count stays at three; the copy of
// that car on another device announces nothing; a new race announces again.
TEST_F(WeaponsRoomRaceTest, AFinishIsAnnouncedOncePerRace) {
  int annHeard = 0, meHeard = 0;
  // The handlers keep references to the two local counts, so nothing may step the harness once the
  // test body has ended.
  auto counter = [](int& heard) { return [&heard](const rooms::Arguments&, int) { ++heard; }; };
  annCar->getComponent<rooms::views::NetworkViewComponent>()->registerRemoteCall(*annWeapon, "LoadLapFinshed",
                                                                                  counter(annHeard));
  annCopy->getComponent<rooms::views::NetworkViewComponent>()->registerRemoteCall(
      *annCopy->getComponent<PlayerWeapon>(), "LoadLapFinshed", counter(meHeard));

  race::LapController::LapCounter = 3;
  ASSERT_TRUE(harness.stepUntil([&] { return annHeard > 0 && meHeard > 0; }));
  // The count stays at three for these 60 steps, so an announcement made every frame would push
  // the numbers past one.
  seconds(1.0f);
  EXPECT_EQ(annHeard, 1);
  EXPECT_EQ(meHeard, 1);

  race::LapController::LapCounter = 0;  // the next race starts
  // The weapon has to see the count at 0 for a step. Setting 0 and then 3 with no step between
  // would look like the same finish going on.
  harness.step();
  race::LapController::LapCounter = 3;
  ASSERT_TRUE(harness.stepUntil([&] { return annHeard == 2 && meHeard == 2; }));
  // Leaves time for a third announcement to show itself before the final counts.
  seconds(0.5f);
  EXPECT_EQ(annHeard, 2);
  EXPECT_EQ(meHeard, 2);
}

}  // namespace
}  // namespace weaponstest
