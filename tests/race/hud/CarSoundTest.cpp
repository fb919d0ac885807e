/*
 * Checks how a car's engine, tyres and knocks sound, first through the static functions that turn
 * slip, revolutions, pedal and speed change into levels, then on a real car driven by physics. The
 * car tests lay the ground, build a car whose template carries an engine source and a slip source,
 * and drive it frame by frame. They then compare what the sources play with the car's own readings
 * or with those same functions. The fixture keeps pointers to the current car's parts, so
 * soundingCar has to run before a test reads them, and again after a fresh engine.
 */
#include <memory>
#include <optional>
#include <string>

#include "HudFixture.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"
#include "race/hud/CarSoundController.h"
#include "tests/foundation/EffectsHeard.h"

namespace {

using race::CarSoundController;

// In the sounding rows the volume is half the slip, at most 1, and the pitch is the slip held
// between 0.75 and 1: a slip of 0.9 gives 0.45 and 0.9, while 0.2 gives 0.1 and the lowest pitch.
// The quiet slip of 0.15 is itself still silent.
TEST(CarSoundSlipLevel, QuietUpToTheQuietSlipThenLouderWithinItsPitchRange) {
  const struct {
    float slip;
    bool sounds;
    float volume;
    float pitch;
  } cases[] = {{0.0f, false, 0, 0},    {0.15f, false, 0, 0},    {0.2f, true, 0.1f, 0.75f},
               {0.9f, true, 0.45f, 0.9f}, {2.0f, true, 1.0f, 1.0f}, {5.0f, true, 1.0f, 1.0f}};
  for (const auto& c : cases) {
    const auto level = CarSoundController::slipLevel(c.slip, 0.15f, 1.0f);
    ASSERT_EQ(level.has_value(), c.sounds) << c.slip;
    // A silent level is an empty optional, so there is nothing to compare and the zeros in those
    // rows are never read.
    if (!level) continue;
    EXPECT_FLOAT_EQ(level->volume, c.volume) << c.slip;
    EXPECT_FLOAT_EQ(level->pitch, c.pitch) << c.slip;
  }
}

TEST(CarSoundEngineLoad, LouderWithRevolutionsAndEitherPedalWithinOneToIdle) {
  // The first argument is the share of full revolutions, the second the pedal, where negative
  // values mean reverse.
  const float idle = CarSoundController::engineLoad(0.0f, 0.0f);
  EXPECT_GT(idle, 0.0f) << "an idling engine is heard";
  EXPECT_LT(idle, CarSoundController::engineLoad(0.5f, 0.0f));
  EXPECT_LT(CarSoundController::engineLoad(0.5f, 0.0f), CarSoundController::engineLoad(0.5f, 1.0f));
  EXPECT_FLOAT_EQ(CarSoundController::engineLoad(0.5f, -1.0f), CarSoundController::engineLoad(0.5f, 1.0f))
      << "reversing loads the engine like driving forward";
  EXPECT_FLOAT_EQ(CarSoundController::engineLoad(1.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(CarSoundController::engineLoad(3.0f, 5.0f), 1.0f) << "out-of-range readings are clamped";
  EXPECT_FLOAT_EQ(CarSoundController::engineLoad(-1.0f, 0.0f), idle);
}

TEST(CarSoundImpact, ABrushIsSilentAndAHardHitIsLouderUpToFull) {
  const struct {
    float speedChange;  // m/s
    bool sounds;
  } cases[] = {{0.0f, false}, {1.0f, false}, {3.0f, true}, {6.0f, true}, {10.0f, true}, {40.0f, true}};
  // Holds the volume of the last row that sounded. The rows have to stay in rising order of speed
  // change for the comparison with it to mean anything.
  float previous = 0.0f;
  for (const auto& c : cases) {
    const std::optional<float> volume = CarSoundController::impactVolume(c.speedChange);
    ASSERT_EQ(volume.has_value(), c.sounds) << c.speedChange;
    if (!volume) continue;
    EXPECT_GT(*volume, 0.0f) << c.speedChange;
    EXPECT_LE(*volume, 1.0f) << c.speedChange;
    EXPECT_GE(*volume, previous) << c.speedChange;
    previous = *volume;
  }
  // After the loop this is the volume of the 40 m/s row, which has to have reached full.
  EXPECT_FLOAT_EQ(previous, 1.0f);
}

// A real car on real physics with its two sources on children, as the car templates carry them.
class CarSoundTest : public hudtest::HudFixture {
 protected:
  // The player's car with the two sources on children of its template and the behaviour on its
  // root, as the car templates carry them.
  kit::CarController& soundingCar() {
    // The clip is kept in the fixture so that a test can recognise the backfire among the playing
    // voices by pointer and not by name.
    backfire_ = std::make_shared<engine::AudioClip>("backfire", 0.3f);
    kit::CarController& car = playerCar({0.0f, 0.3f, 0.0f}, [this](engine::SceneObject& shape) {
      auto& engineSound = engine_->createObject("EngineSound", &shape.transform()).addComponent<engine::AudioSource>();
      engineSound.setClip(std::make_shared<engine::AudioClip>("engine tone", 1.0f));
      engineSound.setLoop(true);
      engineSound.setPlayOnAwake(true);
      auto& slipSound = engine_->createObject("SlipSound", &shape.transform()).addComponent<engine::AudioSource>();
      slipSound.setLoop(true);
      slipSound.setClip(std::make_shared<engine::AudioClip>("tyre slip", 1.0f));
      slipSound.setPlayOnAwake(true);
      auto& sounds = shape.addComponent<CarSoundController>();
      sounds.EngineSource = engineSound;
      sounds.SlipSource = slipSound;
      sounds.EngineBackFireClip = backfire_;
    });
    // The parts are looked up on the car that was returned, not remembered from the shape in the
    // callback, so they belong to the car that the test drives.
    sounds_ = car.getComponent<CarSoundController>();
    engineSource_ = car.transform().find("EngineSound")->sceneObject().getComponent<engine::AudioSource>();
    slipSource_ = car.transform().find("SlipSound")->sceneObject().getComponent<engine::AudioSource>();
    return car;
  }

  // Drives to speed, then pulls the hand brake with full lock until the tyres slide.
  void slide(kit::CarController& car) {
    driveTo(car, 70.0f);
    // Stops on the first frame with a slip above 0.5, well over the quiet slip, so that the caller
    // reads the sources in the middle of a slide. One second is the limit.
    for (int i = 0; i < 60 && car.largestSlip() <= 0.5f; ++i) {
      car.updateControls(1.0f, 0.0f, true);
      frames(1);
    }
    // A fatal assertion ends only this helper, not the test that called it, which then goes on
    // with a car that may not be sliding.
    ASSERT_GT(car.largestSlip(), 0.5f) << "the car did not slide";
  }

  // These three are borrowed from the car and dangle once its engine is replaced; the next
  // soundingCar call fills them again.
  CarSoundController* sounds_ = nullptr;
  engine::AudioSource* engineSource_ = nullptr;
  engine::AudioSource* slipSource_ = nullptr;
  engine::AudioClipPtr backfire_;
};

TEST_F(CarSoundTest, AtRestTheEngineIdlesAndTheTyresAreSilent) {
  ground(kit::KitLayers::road);
  kit::CarController& car = soundingCar();
  frames(60);
  // The pitch follows the revolutions as a share of the maximum, raised by the offset; at half the
  // maximum it would be 0.5 plus the offset.
  EXPECT_FLOAT_EQ(engineSource_->pitch(), car.engineRpm() / car.maxRpm() + sounds_->PitchOffset);
  EXPECT_LE(car.largestSlip(), sounds_->MinSlipSound);
  EXPECT_FALSE(slipSource_->isPlaying());
}

TEST_F(CarSoundTest, ASlideSoundsLikeTheGroundUnderTheSlippingWheel) {
  for (const int layer : {kit::KitLayers::road, kit::KitLayers::brakingGround}) {
    SCOPED_TRACE(layer);
    // Without a new engine, the second round would still have the first round's ground and car in
    // its world.
    freshEngine();
    ground(layer);
    kit::CarController& car = soundingCar();
    slide(car);
    ASSERT_TRUE(slipSource_->isPlaying());
    // The template's clip was named differently, so either name proves that the controller chose a
    // clip for the ground under the wheel.
    EXPECT_EQ(slipSource_->clip()->name(), layer == kit::KitLayers::road ? "slip_asphalt" : "slip_ground");
    // The expected level is worked out from the slip the car has now. No frame may run between the
    // slide and this line, or the source and the reading would no longer match.
    const auto level = CarSoundController::slipLevel(car.largestSlip(), 0.15f, 1.0f);
    EXPECT_FLOAT_EQ(slipSource_->volume(), level->volume);
    EXPECT_FLOAT_EQ(slipSource_->pitch(), level->pitch);
  }
}

TEST_F(CarSoundTest, TheEngineIsLouderFlatOutThanIdling) {
  ground(kit::KitLayers::road);
  kit::CarController& car = soundingCar();
  frames(60);
  const float idling = engineSource_->volume();
  driveTo(car, 60.0f);
  EXPECT_GT(engineSource_->volume(), idling);
  EXPECT_LE(engineSource_->volume(), sounds_->EngineVolume);
}

TEST_F(CarSoundTest, DrivingIntoAWallKnocksAtTheContactAndSettlingOnTheGroundDoesNot) {
  ground(kit::KitLayers::road);
  kit::CarController& car = soundingCar();
  // Asks the engine again on each call, so the loops below see knocks as they happen.
  const auto knocks = [this] { return foundationtest::effectsHeard(*engine_, foundation::Effect::Impact); };
  for (int i = 0; i < 60; ++i) {
    frames(1);
    ASSERT_EQ(knocks(), 0) << "the car settling onto its wheels at frame " << i;
  }
  engine::SceneObject& wall = engine_->createObject("Wall");
  // The wall is placed and turned relative to the car, since settling may have shifted it. Its
  // centre is 25 m ahead and it is 2 m deep, so the near face is 24 m away.
  wall.transform().setPosition(car.transform().position() + car.transform().forward() * 25.0f);
  wall.transform().setRotation(car.transform().rotation());
  wall.addComponent<physics::BoxCollider>().size = {40.0f, 6.0f, 2.0f};
  for (int i = 0; i < 60 * 10 && knocks() == 0; ++i) {
    car.updateControls(0.0f, 1.0f, false);
    frames(1);
  }
  EXPECT_GE(knocks(), 1);
}

TEST_F(CarSoundTest, TheCarsBackfirePlaysOnceOnTheEngineSource) {
  ground(kit::KitLayers::road);
  kit::CarController& car = soundingCar();
  frames(1);
  car.backfireAction().invoke();
  int backfires = 0;
  // Each comparison adds 0 or 1. Requiring both the clip and the one-shot flag keeps the looping
  // engine tone out of the count.
  for (const engine::AudioSource::Voice& voice : engineSource_->voices()) backfires += voice.clip == backfire_ && voice.oneShot;
  EXPECT_EQ(backfires, 1);
  EXPECT_TRUE(engineSource_->isPlaying()) << "the engine goes on under it";
}

TEST_F(CarSoundTest, InTheMainMenuShowroomTheCarIsSilent) {
  // The menu scene is made active before the car is built, so the controller finds itself in the
  // menu from its first moment.
  engine_->scenes().registerScene(1, "Menu", [](engine::Scene&) {});
  engine_->scenes().loadScene("Menu");
  frames(1);
  race_.player = nullptr;
  ground(kit::KitLayers::road);
  kit::CarController& car = soundingCar();
  EXPECT_FALSE(sounds_->enabled());
  EXPECT_FALSE(engineSource_->isPlaying());
  EXPECT_FALSE(slipSource_->isPlaying());
  car.backfireAction().invoke();
  // The action is still invoked on a silent car, and no voice at all may come of it.
  EXPECT_TRUE(engineSource_->voices().empty()) << "no backfire either";
}

}  // namespace
