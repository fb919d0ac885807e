// The car's weapons in single player, through the engine's frame loop and the physics world: shots
// from the muzzle, the missile batch and its tail, the power-ups and how their ends overlap, ghost
// mode's extras, and the race end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "arcade/pickups/OilSpillManager.h"
#include "arcade/pickups/Slots.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/laps/LapController.h"
#include "tests/arcade/weapons/WeaponCar.h"
#include "tests/foundation/EffectsHeard.h"

namespace weaponstest {
namespace {

using arcade::PlayerWeapon;
using arcade::Slots;

constexpr float kFrame = 1.0f / 50.0f;  // one physics step a frame

// Compares by distance, so one tolerance covers all three axes together; the message prints the
// point actually found.
void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance) << "at (" << actual.x << ", " << actual.y << ", " << actual.z
                                                         << ")";
}

// Game time passes only through frames() and run(), so a test can check the state right after a
// call and again at a chosen moment. The HUD is built once per test, while newCar() may replace
// the car and its weapon several times against that same HUD.
class PlayerWeaponTest : public ::testing::Test {
 protected:
  // The statics, the level preference, the scene and the HUD come first because newCar() already
  // runs a frame with the weapons switched on.
  void SetUp() override {
    resetStatics();
    engine.preferences().setString("Singleplayer", "Level");
    // The race end opens a scene by this name, so one has to be registered for the last test to
    // see it become active.
    engine.scenes().registerScene(9, "LeaderBoard", [](engine::Scene& scene) { scene.createObject("Leaders"); });
    hud = buildHud(engine);
    newCar();
  }
  void TearDown() override { resetStatics(); }

  // These values belong to the classes, not to a car, so they outlive each test's engine. They are
  // reset before a test, so it starts with a full batch, no spin and no laps, and again
  // afterwards, so nothing leaks into other tests of the same program.
  static void resetStatics() {
    PlayerWeapon::NoOfMissile = PlayerWeapon::fullBatch;
    Slots::startSpin = false;
    race::LapController::LapCounter = 0;
  }

  // A fresh car, its weapons switched on as the countdown's "GO!" does; an unbound network view, as
  // every car template has outside a room.
  void newCar() {
    // On the first call there is no car yet. Later calls replace it, so references to the old car,
    // its parts or its weapon must not be used after this.
    if (car != nullptr) engine.destroy(*car);
    car = &engine.createObject("Car");
    car->addComponent<rooms::views::NetworkViewComponent>();
    weapon = &fitWeaponCar(engine, *car);
    weapon->setEnabled(true);
    frames(1);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame: 1.1 s at 0.02 s a frame may divide to slightly under
  // 55, and plain truncation would then run only 54.
  void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Shots in flight: clones of the template of that name.
  std::vector<engine::SceneObject*> shots(const std::string& name) const {
    // The pointers are a snapshot of this moment: a shot is removed at the end of its life, so the
    // list has to be fetched again after running longer.
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* object : engine.objects()) {
      if (object->name() == name + "(Clone)") found.push_back(object);
    }
    return found;
  }

  // The reel taken from a prize box and spun once.
  void spinReel() {
    hud.takePrizeBox();
    frames(1);
    ASSERT_TRUE(Slots::startSpin);
  }

  void expectPowerUpInUse() const {
    EXPECT_FALSE(hud.slots->enabled()) << "the reel keeps its symbols";
    EXPECT_TRUE(hud.inUse->activeSelf());
  }
  // This is the common end state of the power-ups and of the missile tail: reel and in-use sign
  // hidden, and the spin flag cleared.
  void expectReelPutAway() const {
    EXPECT_FALSE(hud.reel->activeSelf());
    EXPECT_FALSE(hud.inUse->activeSelf());
    EXPECT_FALSE(Slots::startSpin) << "the next prize box starts a fresh spin";
  }

  // The physics world is built on the engine, so the engine is declared first; members are
  // destroyed in reverse order, which lets the world go before it.
  engine::Engine engine{engine::EngineOptions{7u, {}, "test", false}};
  physics::PhysicsWorld world{engine};
  Hud hud;
  engine::SceneObject* car = nullptr;
  PlayerWeapon* weapon = nullptr;
};

TEST_F(PlayerWeaponTest, AShotLeavesTheMuzzleAlongItsForwardAxisAndGoesAfterItsLifeTime) {
  car->transform().setPositionAndRotation({3.0f, 0.0f, 4.0f}, engine::quatFromEuler({0.0f, 90.0f, 0.0f}));
  frames(1);
  spinReel();
  // The sign is put up by hand so the test can follow it: still shown a frame after the shot,
  // hidden once the shot has been removed.
  hud.inUse->setActive(true);
  weapon->Fire();
  ASSERT_EQ(shots("Bullet").size(), 1u);
  engine::SceneObject& bullet = *shots("Bullet")[0];
  // A yaw of 90 degrees turns the car's forward axis to +x, so a muzzle 2 ahead and 0.5 up from
  // (3, 0, 4) lies at (5, 0.5, 4).
  expectNear(bullet.transform().position(), {3.0f + 2.0f, 0.5f, 4.0f});
  // The template's own pitch and roll, the car's yaw.
  EXPECT_NEAR(std::abs(glm::dot(bullet.transform().rotation(), engine::quatFromEuler({10.0f, 90.0f, 20.0f}))), 1.0f, 1e-4f);
  frames(1);
  expectNear(bullet.getComponent<physics::Rigidbody>()->velocity(), {80.0f, 0.0f, 0.0f}, 0.01f);
  EXPECT_TRUE(hud.inUse->activeSelf());

  // One frame has already passed since the shot, so this ends a frame beyond its life time.
  run(weapon->lifeTime);
  EXPECT_TRUE(shots("Bullet").empty());
  EXPECT_FALSE(hud.inUse->activeSelf()) << "a shot's removal hides the in-use sign";
}

TEST_F(PlayerWeaponTest, TheSpaceKeyFiresOncePerPressAndOnlyOnceTheWeaponsAreOn) {
  weapon->setEnabled(false);
  engine.input().setKey("space", true);
  frames(2);
  // The key is let go before the weapons come on; otherwise the next setKey would continue the old
  // press instead of starting a new one.
  engine.input().setKey("space", false);
  frames(1);
  EXPECT_TRUE(shots("Bullet").empty()) << "before the start the weapons are off";

  weapon->setEnabled(true);
  engine.input().setKey("space", true);
  frames(5);
  EXPECT_EQ(shots("Bullet").size(), 1u) << "holding the key fires once";
  engine.input().setKey("space", false);
  // A frame with the key up is needed between the presses, or the second would look like the first
  // still being held.
  frames(1);
  engine.input().setKey("space", true);
  frames(1);
  EXPECT_EQ(shots("Bullet").size(), 2u);
}

TEST_F(PlayerWeaponTest, ABatchIsFourMissilesAndRefillsAfterTheReelsTail) {
  spinReel();
  // No frame runs between the calls, so all four missiles leave at the same game time and the
  // count drops 3, 2, 1, 0 at once.
  for (int fired = 1; fired <= 4; ++fired) {
    weapon->OnMissileClik();
    EXPECT_EQ(shots("Missile").size(), static_cast<std::size_t>(fired));
    EXPECT_EQ(PlayerWeapon::NoOfMissile, 4 - fired);
  }
  expectPowerUpInUse();
  EXPECT_FALSE(Slots::startSpin);
  frames(1);
  expectNear(shots("Missile")[0]->getComponent<physics::Rigidbody>()->velocity(), {0.0f, 0.0f, 80.0f}, 0.01f);

  run(0.5f);
  weapon->OnMissileClik();
  EXPECT_EQ(shots("Missile").size(), 4u) << "a press within the tail fires nothing";
  EXPECT_FALSE(hud.inUse->activeSelf());
  EXPECT_EQ(PlayerWeapon::NoOfMissile, 0);
  EXPECT_TRUE(hud.reel->activeSelf()) << "the reel goes 2 s after the fourth missile";

  // With the single frame and the 0.5 s before, this makes 2.02 s since the fourth missile, just
  // past the 2 s tail.
  run(1.5f);
  expectReelPutAway();
  EXPECT_TRUE(shots("Missile").empty());
  EXPECT_EQ(PlayerWeapon::NoOfMissile, 4);
  weapon->OnMissileClik();
  EXPECT_EQ(shots("Missile").size(), 1u) << "the next batch fires";
}

// The shield starts at 0 s and the lightning at 1 s. The shield's end at 2 s clears both, yet the
// lightning's own end at 16 s still arrives and acts on whatever reel is shown by then.
TEST_F(PlayerWeaponTest, TheFirstPowerUpToEndEndsThemAll) {
  spinReel();
  weapon->shield();
  expectPowerUpInUse();
  EXPECT_TRUE(part(*car, "Shield").activeSelf());
  run(1.0f);
  engine::SceneObject& bolt = part(*car, "Bolt");
  weapon->LightBolt();
  EXPECT_TRUE(bolt.activeSelf());
  EXPECT_EQ(bolt.transform().parent(), nullptr) << "the bolt is left on the road";

  run(1.1f);  // the shield's end, 2 s after it began
  EXPECT_FALSE(part(*car, "Shield").activeSelf());
  EXPECT_FALSE(bolt.activeSelf()) << "the shield's end also takes the bolt";
  EXPECT_EQ(bolt.transform().parent(), car->transform().child(PlayerWeapon::boltHolderChild));
  expectReelPutAway();

  // The lightning's own end, 15 s after it began, puts away a reel shown since.
  spinReel();
  // The shield and lightning stretches and the spin's frame add up to 2.12 s, so this reaches
  // 14.12 s, before the lightning's end at 16 s. The next 2 s reach 16.12 s, just after it.
  run(12.0f);
  EXPECT_TRUE(hud.reel->activeSelf());
  run(2.0f);
  expectReelPutAway();
}

TEST_F(PlayerWeaponTest, ALightningBoltShowsAtTheOffsetItWasReattachedAt) {
  engine::SceneObject& bolt = part(*car, "Bolt");
  weapon->LightBolt();
  expectNear(bolt.transform().position(), kBoltOffset);
  // The bolt was detached when it was switched on, so moving the car must leave it where it was.
  car->transform().setPosition({10.0f, 0.0f, 0.0f});
  frames(1);
  expectNear(bolt.transform().position(), kBoltOffset);

  // The bolt is reattached while the car stands at x = 10 and keeps its place in the world, so its
  // offset from the car becomes kBoltOffset less 10 along x.
  run(PlayerWeapon::lightBoltSeconds);
  car->transform().setPosition({50.0f, 0.0f, 0.0f});
  frames(1);
  weapon->LightBolt();
  EXPECT_TRUE(bolt.activeSelf());
  // With the car at x = 50 and the bolt held 10 further back than at first, it shows at 50 - 10 =
  // 40 plus kBoltOffset.
  expectNear(bolt.transform().position(), glm::vec3{40.0f, 0.0f, 0.0f} + kBoltOffset);
}

TEST_F(PlayerWeaponTest, NitrousAcceleratesTheCarAlongItsHeadingForTwoSeconds) {
  auto& body = *car->getComponent<physics::Rigidbody>();
  // A kinematic body ignores forces and accelerations, so it has to be switched to a dynamic one
  // for the boost to show in its velocity.
  body.setKinematic(false);
  car->transform().setRotation(engine::quatFromEuler({0.0f, 90.0f, 0.0f}));
  frames(1);
  weapon->NosPower();
  EXPECT_TRUE(weapon->IsNOS);
  EXPECT_TRUE(part(*car, "Flame").activeSelf());
  run(1.0f);
  EXPECT_NEAR(body.velocity().x, 10.0f, 0.5f) << "10 units/s² whatever the mass";
  EXPECT_NEAR(body.velocity().z, 0.0f, 1e-3f);

  run(1.1f);
  EXPECT_FALSE(weapon->IsNOS);
  EXPECT_FALSE(part(*car, "Flame").activeSelf());
  // The speed is taken after the end at 2 s, where 10 units/s² have given about 20. Another second
  // must leave it unchanged, which shows that the push has stopped.
  const float boosted = body.velocity().x;
  EXPECT_NEAR(boosted, 20.0f, 1.0f);
  run(1.0f);
  EXPECT_NEAR(body.velocity().x, boosted, 1e-3f);
}

TEST_F(PlayerWeaponTest, AnOilSpillStaysOnTheRoadAsATriggerAndGoesAfterTwentySeconds) {
  car->transform().setPosition({5.0f, 0.0f, 0.0f});
  frames(1);
  spinReel();
  weapon->OilSpil();
  expectPowerUpInUse();
  engine::SceneObject* spill = engine.find("Oil(Clone)");
  ASSERT_NE(spill, nullptr);
  EXPECT_EQ(spill->transform().parent(), &hud.road->transform());
  expectNear(spill->transform().position(), glm::vec3{5.0f, 0.0f, 0.0f} + kSpillOffset);
  EXPECT_TRUE(spill->getComponent<physics::BoxCollider>()->isTrigger);
  EXPECT_FALSE(part(*car, "Oil").activeSelf()) << "the model on the car stays hidden";

  // The player's car leaves the spill, which both clears the place for the rival and shows that
  // the spill does not travel with the car.
  car->transform().setPosition({40.0f, 0.0f, 0.0f});
  engine::SceneObject& rival = engine.createObject("Rival");
  rival.transform().setPosition({5.0f, 0.0f, -12.0f});
  auto& rivalBody = rival.addComponent<physics::Rigidbody>();
  rivalBody.setKinematic(true);
  rivalBody.setUseGravity(false);
  rival.setTag("Collider");
  rival.addComponent<physics::BoxCollider>().size = {2.0f, 1.0f, 4.0f};
  // The rival first stands well behind, its 4 unit long box covering z = -14 to -10, and two
  // frames let the physics world take it in there. The move to z = -3 is then a real entry into
  // the trigger.
  frames(2);
  rival.transform().setPosition({5.0f, 0.0f, -3.0f});
  frames(2);
  EXPECT_TRUE(spill->getComponent<arcade::OilSpillManager>()->OilBool) << "a car driving in is caught";
  expectNear(spill->transform().position(), glm::vec3{5.0f, 0.0f, 0.0f} + kSpillOffset);

  run(PlayerWeapon::oilSpillSeconds);
  EXPECT_EQ(engine.find("Oil(Clone)"), nullptr);
  expectReelPutAway();
}

// The preferences hold zero-based indices, so 0 means Bumper1 and 1 means Bumper2. An index of -1
// or 2 matches no extra and changes none, without stopping the other kind: bumper 2 with ramp 0
// still changes Ramp1. The car's own look switches in every case.
TEST_F(PlayerWeaponTest, GhostModeSwitchesTheLookAndTheFittedExtrasOnly) {
  struct Case {
    int bumper;
    int ramp;
    std::vector<std::string> changed;
  };
  const Case cases[] = {
      {0, 0, {"Bumper1", "Ramp1"}},
      {1, 1, {"Bumper2", "Ramp2"}},
      {-1, -1, {}},
      {2, 0, {"Ramp1"}},
  };
  const std::string extras[] = {"Bumper1", "Bumper2", "Ramp1", "Ramp2"};
  for (const Case& c : cases) {
    SCOPED_TRACE("bumper " + std::to_string(c.bumper) + ", ramp " + std::to_string(c.ramp));
    newCar();
    // The preferences are written after the new car's first frame, so the weapon has to read them
    // later than its start-up.
    engine.preferences().setInt("IndexBumper", c.bumper);
    engine.preferences().setInt("IndexRamp", c.ramp);
    const auto isChanged = [&](const std::string& name) {
      return std::find(c.changed.begin(), c.changed.end(), name) != c.changed.end();
    };
    // Bumper1's shared material is kept from before the power-up, so the test can tell a change on
    // the renderer alone from one that would reach everything painted with it.
    const engine::MaterialPtr paint = part(*car, "Bumper1").getComponent<engine::MeshRenderer>()->sharedMaterial();
    spinReel();
    weapon->GhostPower();
    expectPowerUpInUse();
    EXPECT_TRUE(part(*car, "Ghost").activeSelf());
    EXPECT_FALSE(part(*car, "Body").activeSelf());
    EXPECT_FALSE(part(*car, "Wheels").activeSelf());
    for (const std::string& name : extras) {
      auto& renderer = *part(*car, name).getComponent<engine::MeshRenderer>();
      EXPECT_EQ(renderer.resolvedInt("Fade"), isChanged(name) ? std::optional<int>(3) : std::nullopt) << name;
      EXPECT_EQ(renderer.resolvedColor("_Color"), isChanged(name) ? std::optional(weapon->Col1) : std::nullopt) << name;
    }
    EXPECT_FALSE(paint->hasInt("Fade")) << "the shared paint is untouched";

    // The two runs stop 0.5 s before the end and 0.1 s after it, so an end that comes clearly
    // early or late fails.
    run(PlayerWeapon::ghostSeconds - 0.5f);
    EXPECT_FALSE(part(*car, "Body").activeSelf());
    run(0.6f);
    EXPECT_FALSE(part(*car, "Ghost").activeSelf());
    EXPECT_TRUE(part(*car, "Body").activeSelf());
    EXPECT_TRUE(part(*car, "Wheels").activeSelf());
    expectReelPutAway();
    // The fitted extras keep the values set at the end, Col2 among them, while the others must
    // still resolve to nothing, as before the power-up.
    for (const std::string& name : extras) {
      auto& renderer = *part(*car, name).getComponent<engine::MeshRenderer>();
      EXPECT_EQ(renderer.resolvedInt("Opaque"), isChanged(name) ? std::optional<int>(0) : std::nullopt) << name;
      EXPECT_EQ(renderer.resolvedColor("_Color"), isChanged(name) ? std::optional(weapon->Col2) : std::nullopt) << name;
    }
  }
}

TEST_F(PlayerWeaponTest, EveryShotAndPowerUpSoundsItsOwnEffect) {
  using foundation::Effect;
  const struct {
    void (PlayerWeapon::*power)();
    Effect effect;
  } uses[] = {{&PlayerWeapon::Fire, Effect::Gun},           {&PlayerWeapon::OnMissileClik, Effect::Missile},
              {&PlayerWeapon::LightBolt, Effect::LightBolt}, {&PlayerWeapon::NosPower, Effect::Nitrous},
              {&PlayerWeapon::shield, Effect::Shield},       {&PlayerWeapon::OilSpil, Effect::OilSpill},
              {&PlayerWeapon::GhostPower, Effect::Ghost}};
  for (const auto& use : uses) {
    SCOPED_TRACE(foundation::effectClip(use.effect)->name());
    newCar();
    // Without this pause, a sound from the previous round could still be heard and counted for the
    // wrong power-up.
    run(1.1f);  // the earlier sounds have played out
    PlayerWeapon& armed = *weapon;
    (armed.*use.power)();
    // Each use is checked against the whole table, so a power-up that plays another's effect, or
    // an extra one, fails as well as a silent one.
    for (const auto& other : uses) {
      EXPECT_EQ(foundationtest::effectsHeard(engine, other.effect), other.effect == use.effect ? 1 : 0)
          << foundation::effectClip(other.effect)->name();
    }
  }
}

// spinReel() is deliberately not called, so the power-ups start and end with the reel hidden. They
// must do their work on the car without showing the reel, disabling its slots or raising the
// in-use sign.
TEST_F(PlayerWeaponTest, WithoutAShownReelThePowerUpsStillRun) {
  ASSERT_FALSE(hud.reel->activeSelf());
  weapon->shield();
  weapon->NosPower();
  weapon->GhostPower();
  weapon->OilSpil();
  weapon->OnMissileClik();
  EXPECT_TRUE(part(*car, "Shield").activeSelf());
  EXPECT_TRUE(part(*car, "Flame").activeSelf());
  EXPECT_TRUE(part(*car, "Ghost").activeSelf());
  EXPECT_NE(engine.find("Oil(Clone)"), nullptr);
  EXPECT_EQ(shots("Missile").size(), 1u);
  EXPECT_FALSE(hud.reel->activeSelf());
  EXPECT_TRUE(hud.slots->enabled()) << "a hidden reel is left as it is";
  EXPECT_FALSE(hud.inUse->activeSelf());
  run(PlayerWeapon::ghostSeconds + 0.1f);
  EXPECT_FALSE(part(*car, "Shield").activeSelf());
  EXPECT_TRUE(part(*car, "Body").activeSelf());
}

TEST_F(PlayerWeaponTest, TheRaceEndShowsTheFinishPanelAndOpensTheLeaderBoardFiveSecondsLater) {
  // The lap count alone would trigger the race end, but that call goes through the network view,
  // which is unbound here. The test therefore calls LoadLapFinshed() itself further down.
  race::LapController::LapCounter = 3;
  frames(10);
  EXPECT_FALSE(hud.finishPanel->activeSelf()) << "outside a room the race-end call is dropped";
  EXPECT_FALSE(engine.log().capture().contains("LoadLapFinshed")) << "quietly";

  weapon->LoadLapFinshed();
  EXPECT_TRUE(hud.finishPanel->activeSelf());
  run(PlayerWeapon::leaderBoardSeconds - 0.2f);
  EXPECT_NE(engine.scenes().activeScene().name(), "LeaderBoard");
  EXPECT_TRUE(hud.finishPanel->activeSelf());
  EXPECT_EQ(race::LapController::LapCounter, 3);
  // This passes the 5 s mark by 0.2 s. The lap counter, still 3 just before, is back to zero by
  // the time the leader board is the active scene.
  run(0.4f);
  EXPECT_EQ(race::LapController::LapCounter, 0);
  EXPECT_EQ(engine.scenes().activeScene().name(), "LeaderBoard");
}

}  // namespace
}  // namespace weaponstest
