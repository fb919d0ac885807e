// The car spawner in single player, through the engine's frame loop and the physics world: which
// template it clones and where, what it points at the car, the buttons, the garage's extras and
// the car's mass, the per-frame and per-physics-step steps, and the pause button.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "arcade/extras/VehicleManagerExtrapart.h"
#include "arcade/spawner/InstansiateVehicle.h"
#include "arcade/spawner/TrafficVehicleController.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "menus/garage/CarSelectionController.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/RaceCamera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "race/CountdownController.h"
#include "race/SwitchCamera.h"
#include "race/SwitchController.h"
#include "race/hud/Speedometer.h"
#include "tests/arcade/spawner/SpawnerScene.h"

namespace spawnertest {
namespace {

using arcade::PlayerWeapon;
using arcade::TrafficVehicleController;
using Garage = menus::CarSelectionController;

constexpr float kFrame = 1.0f / 50.0f;  // one physics step a frame

// SetUp leaves the spawner asleep. A test first sets the garage's statics and the preferences,
// then calls spawn(), then go() if it needs the weapons, and steps frames for whatever the spawner
// does over time. Tests that loop over cases reset the statics and build a fresh scene per case,
// because a spawner spawns as soon as it wakes.
class TrafficVehicleControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetStatics();
    // The room race tests store " " under this key and get a network car. A value such as "Level"
    // takes the single-player path, which needs no room.
    engine.preferences().setString("Singleplayer", "Level");
    scene = buildSpawnerScene(engine);
  }
  // The statics outlive the fixture's engine, so they are reset here as well as in SetUp.
  // Otherwise the next test could start with this one's garage choice or weapon flag.
  void TearDown() override { resetStatics(); }

  // The garage chose `name` with vehicle number `number`; the race scene starts.
  engine::SceneObject& spawn(const std::string& name = "Car2", int number = 2) {
    // Both statics must be in place before wake(), which spawns the car at once; a later change
    // would not affect the choice of template.
    Garage::SelectedVechile = name;
    Garage::numberNames = {{name, number}};
    scene.wake();
    EXPECT_TRUE(scene.spawner->vehicle);
    return *scene.spawner->vehicle;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.step(kFrame);
  }
  // The countdown's "GO!": the spawner switches the weapon on at the next physics step.
  void go() {
    race::CountdownController::IsWeapon = true;
    // One frame is 0.02 s, which is one physics step, enough for the spawner to see the flag.
    frames(1);
  }
  // Reads the child's own active flag, so a hidden parent does not affect the answer. Children 0,
  // 1 and 3 are the holders of the extras and child 2 is the look-back camera.
  static bool shown(engine::SceneObject& car, int child) {
    return car.transform().child(child)->sceneObject().activeSelf();
  }

  // The order of these members matters: the world is built on the engine and has to be destroyed
  // before it, and the scene's object pointers point into the engine.
  engine::Engine engine{engine::EngineOptions{7u, {}, "test", false}};
  physics::PhysicsWorld world{engine};
  SpawnerScene scene;
};

TEST_F(TrafficVehicleControllerTest, ClonesTheTemplateOfTheChosenVehicleNumberAtTheStart) {
  struct Case {
    std::map<std::string, int> choice;
    int vehicleNo;
  };
  // An empty map gives vehicle 0. Numbers 0, 4 and 5 are taken as they are, and numbers outside
  // the six templates end on the last one: both 9 and -1 give VehicleNo 5 and "Car5(Clone)".
  // SelectedVechile is not set here, so the number in the map alone picks the template.
  const std::vector<Case> cases{{{}, 0}, {{{"Car0", 0}}, 0}, {{{"Car4", 4}}, 4}, {{{"Car5", 5}}, 5},
                                {{{"Far", 9}}, 5}, {{{"Below", -1}}, 5}};
  for (const Case& each : cases) {
    resetStatics();
    scene = buildSpawnerScene(engine);
    Garage::numberNames = each.choice;
    scene.wake();
    SCOPED_TRACE("vehicle " + std::to_string(each.vehicleNo));
    EXPECT_EQ(scene.spawner->VehicleNo, each.vehicleNo);
    ASSERT_TRUE(scene.spawner->vehicle);
    engine::SceneObject& car = *scene.spawner->vehicle;
    EXPECT_EQ(car.name(), "Car" + std::to_string(each.vehicleNo) + "(Clone)");
    EXPECT_LT(glm::distance(car.transform().position(), glm::vec3{10.0f, 0.0f, 20.0f}), 1e-4f);
    // A quaternion and its negative describe the same rotation, hence the absolute value. A dot
    // product above 0.9999 allows a difference of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(car.transform().rotation(), scene.start->transform().rotation())), 0.9999f);
    // The templates have scale 2, so a scale of 1 shows that the spawner sets it instead of
    // keeping the template's.
    EXPECT_EQ(car.transform().localScale(), glm::vec3(1.0f));
    engine.destroy(car);
  }
}

TEST_F(TrafficVehicleControllerTest, PointsTheSpeedometerAndTheCameraAtTheCar) {
  engine::SceneObject& car = spawn();
  // Compared by address: the target has to be the clone's own rigid body, not an equal one on the
  // template.
  EXPECT_EQ(race::Speedometer::target.get(), car.getComponent<physics::Rigidbody>());
  EXPECT_EQ(scene.camera->followed(), car.getComponent<kit::CarController>());
  // Ispause is true while the race runs; the first press of the pause button turns it false.
  EXPECT_TRUE(scene.spawner->Ispause);
}

TEST_F(TrafficVehicleControllerTest, EachHudButtonRunsItsOperationOnTheSpawnedCar) {
  struct Case {
    const char* button;
    // A pointer to member, not a button, because the scene is rebuilt for each case. It is
    // resolved against the current scene at the press, so it cannot refer to a button of an
    // earlier scene.
    engine::ui::Button* SpawnerScene::*pressed;
    // Asked twice, before and after the press, so it must be false on a freshly spawned car.
    std::function<bool(engine::SceneObject&, PlayerWeapon&)> happened;
  };
  auto partShown = [](const char* name) {
    return [name](engine::SceneObject& car, PlayerWeapon&) { return weaponstest::part(car, name).activeSelf(); };
  };
  // A car starts with four missiles, so one shot leaves 3. The three light bolt buttons are
  // expected to switch on the same object, which works as a check because every case has a new
  // car. Bullet and oil are searched for in the whole engine, but just one case looks for each, so
  // leftovers cannot satisfy another.
  const std::vector<Case> cases{
      {"BulletFire", &SpawnerScene::bulletFire, [&](engine::SceneObject&, PlayerWeapon&) { return engine.find("Bullet(Clone)") != nullptr; }},
      {"MissileFire", &SpawnerScene::missileFire, [](engine::SceneObject&, PlayerWeapon&) { return PlayerWeapon::NoOfMissile == 3; }},
      {"LightBolt", &SpawnerScene::lightBolt, [](engine::SceneObject&, PlayerWeapon& weapon) { return weapon.LightBoltObj->activeSelf(); }},
      {"LightBolt1", &SpawnerScene::lightBolt1, [](engine::SceneObject&, PlayerWeapon& weapon) { return weapon.LightBoltObj->activeSelf(); }},
      {"LightBolt2", &SpawnerScene::lightBolt2, [](engine::SceneObject&, PlayerWeapon& weapon) { return weapon.LightBoltObj->activeSelf(); }},
      {"Nos", &SpawnerScene::nos, [](engine::SceneObject&, PlayerWeapon& weapon) { return weapon.IsNOS; }},
      {"oilSpillButton", &SpawnerScene::oilSpill, [&](engine::SceneObject&, PlayerWeapon&) { return engine.find("Oil(Clone)") != nullptr; }},
      {"shield", &SpawnerScene::shield, partShown("Shield")},
      {"Gosht", &SpawnerScene::ghost, partShown("Ghost")},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    resetStatics();
    scene = buildSpawnerScene(engine);
    engine::SceneObject& car = spawn();
    PlayerWeapon& weapon = *car.getComponent<PlayerWeapon>();
    // Before this call the buttons do nothing, so every case would fail at the second check.
    go();
    ASSERT_FALSE(each.happened(car, weapon));
    (scene.*each.pressed)->onClick().invoke();
    EXPECT_TRUE(each.happened(car, weapon));
    // The template's own copy of the weapons is untouched.
    EXPECT_FALSE(scene.templates[2]->getComponent<PlayerWeapon>()->IsNOS);
    engine.destroy(car);
    frames(1);
  }
}

// The garage's choice replayed on the car: holders, variants, the outcome records and the mass.
TEST_F(TrafficVehicleControllerTest, FitsTheGaragesExtrasAndSetsTheMass) {
  struct Case {
    const char* name;
    bool ramp, bumper, gun;
    int indexRamp, rampNumber, indexBumper, bumperNumber;
    // The ramp's holder is child 0, the bumper's is child 1 and the gun's is child 3.
    std::vector<int> holdersShown;       // of children 0, 1, 3
    std::vector<int> rampsShown;         // variants
    std::vector<int> bumpersShown;
    int rampNumberAfter, bumperNumberAfter;
    float mass;
  };
  // The Garage flags decide first: in "nothing" both indexes are 0, yet no variant appears. Index
  // 1 with record 1 shows the ramp holder but no variant, while index 2 with record 1 does show
  // ramp 2; the record stays 1 in both. A ramp or bumper alone makes the mass 10000, and a gun
  // makes it 3000 even beside a bumper. With no extras the template's 1500 stays.
  const std::vector<Case> cases{
      {"nothing", false, false, false, 0, 0, 0, 0, {}, {}, {}, 0, 0, kTemplateMass},
      {"ramp 2 keeps its record", true, false, false, 2, 1, -1, 0, {0}, {2}, {}, 1, 0, 10000.0f},
      {"ramp shown in the garage", true, false, false, 0, 0, -1, 0, {0}, {0}, {}, 0, 0, 10000.0f},
      {"ramp hidden in the garage", true, false, false, 1, 1, -1, 0, {0}, {}, {}, 1, 0, 10000.0f},
      {"bumper shown in the garage", false, true, false, -1, 0, 1, 0, {1}, {}, {1}, 0, 0, 10000.0f},
      {"ramp and bumper", true, true, false, 0, 0, 0, 0, {0, 1}, {0}, {0}, 0, 0, 10000.0f},
      {"bumper and gun", false, true, true, -1, 0, 2, 0, {1, 3}, {}, {2}, 0, 0, 3000.0f},
      {"gun alone", false, false, true, -1, 0, -1, 0, {3}, {}, {}, 0, 0, 3000.0f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    resetStatics();
    scene = buildSpawnerScene(engine);
    Garage::IsAddRamp = each.ramp;
    Garage::IsAddBumper = each.bumper;
    Garage::IsAddGun = each.gun;
    // The preferences have to be stored before spawn(), since the extras are fitted while the
    // spawner wakes. The checks below run without a single frame in between.
    engine.preferences().setInt("IndexRamp", each.indexRamp);
    engine.preferences().setInt("RampNumber", each.rampNumber);
    engine.preferences().setInt("IndexBumper", each.indexBumper);
    engine.preferences().setInt("BumperNumber", each.bumperNumber);
    engine::SceneObject& car = spawn();
    for (int holder : {0, 1, 3}) {
      // Holders missing from the list must be hidden, so a case also fails when the spawner shows
      // too much.
      const bool wanted = std::find(each.holdersShown.begin(), each.holdersShown.end(), holder) != each.holdersShown.end();
      EXPECT_EQ(shown(car, holder), wanted) << "holder " << holder;
    }
    const auto& extras = *car.getComponent<arcade::VehicleManagerExtrapart>();
    for (int variant = 0; variant < 3; ++variant) {
      auto listed = [variant](const std::vector<int>& shownOnes) {
        return std::find(shownOnes.begin(), shownOnes.end(), variant) != shownOnes.end();
      };
      // A variant's own flag is independent of its holder's, so variants are checked even where
      // the holder is hidden.
      EXPECT_EQ(extras.rampDetails.Ramps[static_cast<std::size_t>(variant)]->activeSelf(), listed(each.rampsShown))
          << "ramp " << variant;
      EXPECT_EQ(extras.bumperDetails.Bumpers[static_cast<std::size_t>(variant)]->activeSelf(), listed(each.bumpersShown))
          << "bumper " << variant;
    }
    EXPECT_EQ(engine.preferences().getInt("RampNumber"), each.rampNumberAfter);
    EXPECT_EQ(engine.preferences().getInt("BumperNumber"), each.bumperNumberAfter);
    EXPECT_FLOAT_EQ(car.getComponent<physics::Rigidbody>()->mass(), each.mass);
    engine.destroy(car);
    frames(1);
  }
}

TEST_F(TrafficVehicleControllerTest, ACarNamedUnlikeTheGaragesChoiceGetsNoExtrasButIsStillSetUp) {
  // With all three flags on, the differing name is the one thing that can keep the extras off.
  Garage::IsAddRamp = Garage::IsAddBumper = Garage::IsAddGun = true;
  engine.preferences().setInt("IndexRamp", 2);
  // The number picks the template, so "Car2" is cloned although the chosen name is "Sparrow". The
  // name only matters for the extras.
  engine::SceneObject& car = spawn("Sparrow", 2);  // the template is "Car2"
  for (int holder : {0, 1, 3}) EXPECT_FALSE(shown(car, holder)) << "holder " << holder;
  // A fitted gun would have made this 3000.
  EXPECT_FLOAT_EQ(car.getComponent<physics::Rigidbody>()->mass(), kTemplateMass);
  EXPECT_EQ(race::Speedometer::target.get(), car.getComponent<physics::Rigidbody>());
  EXPECT_EQ(scene.camera->followed(), car.getComponent<kit::CarController>());
  go();
  scene.bulletFire->onClick().invoke();
  EXPECT_NE(engine.find("Bullet(Clone)"), nullptr);
}

TEST_F(TrafficVehicleControllerTest, LookBackCameraFollowsTheButtonAndTheSyncStaysOff) {
  engine::SceneObject& car = spawn();
  auto* sync = car.getComponent<rooms::views::NetworkTransformSync>();
  // Going on, off and on again covers both directions of the change on the same car.
  for (bool held : {true, false, true}) {
    race::SwitchCamera::_isBackCamera = held;
    // Switched on again in every pass, so the check below proves that the spawner turns it off
    // each frame and not just once when the car is made.
    sync->setEnabled(true);
    frames(1);
    EXPECT_EQ(shown(car, TrafficVehicleController::lookBackCameraChild), held);
    EXPECT_FALSE(sync->enabled());
  }
}

TEST_F(TrafficVehicleControllerTest, RequestsTheStoredControlModeUntilTheSwitchIsPressed) {
  // The stored text must match exactly, including the spelling "manul". "Steering" matches no mode
  // and leaves all three flags false.
  struct Case {
    const char* stored;
    bool automatic, manual, tilt;
  };
  engine::SceneObject& car = spawn();
  (void)car;
  for (const Case& each : std::vector<Case>{{"Automatic", true, false, false}, {"manul", false, true, false},
                                            {"Tilt", false, false, true}, {"Steering", false, false, false}}) {
    SCOPED_TRACE(each.stored);
    engine.preferences().setString("SelectedToggle", each.stored);
    // Cleared for each case, because a mode raised by the case before would otherwise still be
    // set.
    race::SwitchController::IsAutomatic = race::SwitchController::IsManul = race::SwitchController::IsTilt = false;
    // While IsChange is false, a frame leaves the three mode flags alone, whatever is stored. The
    // stored mode is raised in the frame that runs with IsChange true.
    race::SwitchController::IsChange = false;
    frames(1);
    EXPECT_FALSE(race::SwitchController::IsAutomatic || race::SwitchController::IsManul || race::SwitchController::IsTilt);
    race::SwitchController::IsChange = true;
    frames(1);
    EXPECT_EQ(race::SwitchController::IsAutomatic, each.automatic);
    EXPECT_EQ(race::SwitchController::IsManul, each.manual);
    EXPECT_EQ(race::SwitchController::IsTilt, each.tilt);
  }
}

TEST_F(TrafficVehicleControllerTest, DriverFollowsTheSelfDrivingFlagEveryFrame) {
  engine::SceneObject& car = spawn();
  auto* input = car.getComponent<kit::InputDriver>();
  auto* ai = car.getComponent<kit::AiDriver>();
  // Exactly one of the two drivers is enabled after each frame, and control can go back to the
  // self-driving one after the player has had it.
  for (bool selfDriving : {true, false, true}) {
    race::SwitchController::isAIControlEnabled = selfDriving;
    frames(1);
    EXPECT_EQ(ai->enabled(), selfDriving);
    EXPECT_EQ(input->enabled(), !selfDriving);
  }
}

TEST_F(TrafficVehicleControllerTest, WeaponsStayOffUntilGoAndTheLabelShowsMissilesLeft) {
  engine::SceneObject& car = spawn();
  auto* weapon = car.getComponent<PlayerWeapon>();
  frames(3);
  EXPECT_FALSE(weapon->enabled());
  EXPECT_EQ(scene.missileLabel->text(), "4");
  // Before "GO!" no HUD button acts.
  for (engine::ui::Button* button : {scene.bulletFire, scene.missileFire, scene.lightBolt, scene.nos, scene.oilSpill,
                                     scene.shield, scene.ghost}) {
    button->onClick().invoke();
  }
  // Gives the label and the weapons a frame to react, so an effect that came late from the early
  // presses would show up below.
  frames(1);
  EXPECT_EQ(scene.missileLabel->text(), "4");
  EXPECT_EQ(engine.find("Bullet(Clone)"), nullptr);
  EXPECT_EQ(engine.find("Oil(Clone)"), nullptr);
  EXPECT_FALSE(weapon->IsNOS);
  EXPECT_FALSE(weapon->LightBoltObj->activeSelf());
  EXPECT_FALSE(weaponstest::part(car, "Shield").activeSelf());
  EXPECT_FALSE(weaponstest::part(car, "Ghost").activeSelf());

  go();
  EXPECT_TRUE(weapon->enabled());
  scene.missileFire->onClick().invoke();
  frames(1);
  // One shot after "GO!" takes 4 to 3. The missile button was also pressed before "GO!", so a 2
  // here would mean that press had been kept.
  EXPECT_EQ(scene.missileLabel->text(), "3");
}

TEST_F(TrafficVehicleControllerTest, PauseThenCloseKeepsTimeFrozenUntilThePauseButtonAgain) {
  spawn();
  auto* listener = scene.backCamera->getComponent<engine::AudioListener>();
  TrafficVehicleController& spawner = *scene.spawner;

  // No frame is stepped in this test: the pop-up, time scale, listener and icon must all change
  // within the call itself.
  spawner.OnBack(*scene.pausePopup);
  EXPECT_TRUE(scene.pausePopup->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_FALSE(listener->enabled());
  EXPECT_EQ(scene.pauseImage->sprite(), scene.playIcon);
  EXPECT_FALSE(spawner.Ispause);

  // Closing the pop-up hides it and nothing more; time stays at 0 until OnBack runs again.
  spawner.OnCross(*scene.pausePopup);
  EXPECT_FALSE(scene.pausePopup->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 0.0f);

  // OnBack acts on Ispause, not on whether the pop-up is visible. The pop-up is already closed
  // here, yet this call resumes the race instead of opening it again.
  spawner.OnBack(*scene.pausePopup);
  EXPECT_FALSE(scene.pausePopup->activeSelf());
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_TRUE(listener->enabled());
  EXPECT_EQ(scene.pauseImage->sprite(), scene.pauseIcon);
  EXPECT_TRUE(spawner.Ispause);
}

TEST(InstansiateVehicleTest, PlacesOneCopyAtTheFixedSpotTurnedHalfRound) {
  engine::Engine engine{engine::EngineOptions{7u, {}, "test", false}};
  engine::SceneObject& bus = engine.createTemplate("Bus");
  engine::SceneObject& holder = engine.createObject("Spawner");
  // Inactive while the component is added, so that it wakes with its vehicle already set.
  holder.setActive(false);
  holder.addComponent<arcade::InstansiateVehicle>().vehicle = bus.ref();
  holder.setActive(true);
  engine.step(kFrame);
  engine::SceneObject* copy = engine.find("Bus(Clone)");
  ASSERT_NE(copy, nullptr);
  // Near 5708 neighbouring float values lie about 0.0005 apart, so a much tighter tolerance than
  // 0.001 would ask for more than a float can hold.
  EXPECT_LT(glm::distance(copy->transform().position(), glm::vec3{-5708.0f, 4.9f, 2755.3f}), 1e-3f);
  // Checks the turn through the forward direction: half a turn takes +z to -z.
  const glm::vec3 ahead = copy->transform().rotation() * glm::vec3{0.0f, 0.0f, 1.0f};
  EXPECT_LT(glm::distance(ahead, glm::vec3{0.0f, 0.0f, -1.0f}), 1e-5f);
  EXPECT_EQ(engine.findObjectsOfType<arcade::InstansiateVehicle>().size(), 1u);
  // find() returns a single object, so the copies are counted by name to show that a second one
  // was not made.
  std::size_t copies = 0;
  for (engine::SceneObject* each : engine.objects()) copies += each->name() == "Bus(Clone)" ? 1 : 0;
  EXPECT_EQ(copies, 1u);
}

}  // namespace
}  // namespace spawnertest
