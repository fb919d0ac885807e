/*
 * Checks what the player's input driver and the AI driver pass on to a car. giveCarToPlayer and
 * giveCarToAi put a driver in charge; stepping the engine lets it set the car's controls, which
 * the tests then read back. Buttons, the panel in use, tilt and the AI nudge values all travel
 * through DrivingControls, which is static and so shared by every car and every test.
 */
#include <gtest/gtest.h>

#include "FakeRace.h"
#include "KitFixture.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/DrivingControls.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"

namespace {

// The shared values outlive a test; each test starts from rest.
struct DriversTest : testing::Test {
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    kit::DrivingControls::inputHorizontal = kit::DrivingControls::inputVertical = 0.0f;
    kit::DrivingControls::inputBrake = kit::DrivingControls::tiltEnabled = false;
    // The panel belongs to a world that is gone by the time TearDown runs, so the reference must
    // not stay behind.
    kit::DrivingControls::currentUIControl = nullptr;
    // True lets the AI drivers steer and publish their value in aiHorizontal; false makes them
    // take their steering from it.
    kit::DrivingControls::aiSteer = true;
    kit::DrivingControls::aiHorizontal = 0.0f;
  }
};

// Its -0.25 and 0.75 differ from the 1 and -1 set on the buttons, so the car's values tell which
// source won.
struct Panel : kit::ControlPanel {
  bool used = true;
  float horizontal() const override { return -0.25f; }
  float vertical() const override { return 0.75f; }
  bool inUse() const override { return used; }
};

TEST_F(DriversTest, InputDriverHandsTheSharedValuesToTheCar) {
  kittest::World world;
  world.ground();
  kit::CarController& car = world.car();
  kit::giveCarToPlayer(car);
  kit::DrivingControls::inputHorizontal = 1.0f;
  kit::DrivingControls::inputVertical = -1.0f;
  kit::DrivingControls::inputBrake = true;
  world.run(kittest::kFrame);
  EXPECT_EQ(car.horizontal(), 1.0f);
  EXPECT_EQ(car.vertical(), -1.0f);
  EXPECT_TRUE(car.brake());

  // A panel in use wins over the buttons; tilt wins over both for steering.
  auto& panel = world.engine.createObject("Panel").addComponent<Panel>();
  kit::DrivingControls::currentUIControl = panel;
  world.run(kittest::kFrame);
  EXPECT_EQ(car.horizontal(), -0.25f);
  EXPECT_EQ(car.vertical(), 0.75f);
  kit::DrivingControls::tiltEnabled = true;
  // Tilt replaces only the steering: 0.2 times the tilt speed. The pedal value still comes from
  // the panel.
  world.engine.input().setAcceleration({0.2f, 0.0f, 0.0f});
  world.run(kittest::kFrame);
  EXPECT_FLOAT_EQ(car.horizontal(), 0.2f * car.sceneObject().getComponent<kit::InputDriver>()->tiltSteeringSpeed);
  EXPECT_EQ(car.vertical(), 0.75f);

  // Paused: the panel and tilt are not read, the values held are still handed on.
  world.engine.time().setTimeScale(0.0f);
  world.engine.input().setAcceleration({-0.9f, 0.0f, 0.0f});
  panel.used = false;
  // Steering must stay at the 0.4 of the last running frame, as reading the new tilt would turn it
  // negative. The pedal shows that a shared value written during the pause still gets through.
  kit::DrivingControls::inputVertical = 0.5f;
  world.run(kittest::kFrame);
  EXPECT_FLOAT_EQ(car.horizontal(), 0.2f * 2.0f);
  EXPECT_EQ(car.vertical(), 0.5f);
}

TEST_F(DriversTest, ResetKeyOrGamepadButtonPutsThePlayersCarBack) {
  for (const bool gamepad : {false, true}) {
    // A new world for each pass puts the car off the centre line again before the second kind of
    // input is tried.
    kittest::World world;
    const kit::BuiltTrack built = kit::buildTrack(world.engine, kittest::track("harbour-loop"));
    const kit::TrackPath& path = built.track->path();
    kit::CarController& car = world.car(path.pointAt(50.0f) + path.rightAt(50.0f) * 4.0f + glm::vec3(0.0f, 0.3f, 0.0f));
    kit::giveCarToPlayer(car);
    world.run(0.5f);
    if (gamepad) {
      world.engine.input().setJoystickButton(kit::InputDriver::kResetJoystickButton, true);
    } else {
      world.engine.input().setKey(kit::InputDriver::kResetKey, true);
    }
    // One frame is enough for the reset and leaves the car no time to drift from the line before
    // it is measured.
    world.run(kittest::kFrame);
    EXPECT_LT(std::fabs(path.project(car.transform().position()).lateral), 0.01f) << (gamepad ? "button 3" : "R");
  }
}

TEST_F(DriversTest, AiDriversWaitForTheStartAndFollowTheNudgeButtons) {
  kittest::World world;
  const kit::BuiltTrack built = kit::buildTrack(world.engine, kittest::track("harbour-loop"));
  std::vector<kit::CarController*> cars;
  // Registers itself as the race on construction, which is how the drivers learn whether it has
  // started. Declared after the world, it is unregistered before the cars go away.
  kittest::FakeRace race;
  race.started = false;
  for (std::size_t i = 0; i < 2; ++i) {
    const engine::Transform& slot = *built.gridSlots[i];
    cars.push_back(world.engine.instantiate(world.carTemplate(), slot.position(), slot.rotation()).getComponent<kit::CarController>());
    kit::giveCarToAi(*cars.back());
    race.cars.emplace_back(*cars.back());
  }
  world.run(1.0f);
  for (const kit::CarController* car : cars) EXPECT_EQ(car->vertical(), 0.0f) << "held until the start";
  race.started = true;
  world.run(1.0f);
  for (const kit::CarController* car : cars) EXPECT_GT(car->vertical(), 0.0f);

  // A held nudge button steers every AI-driven car with the value it left.
  kit::DrivingControls::aiSteer = false;
  kit::DrivingControls::aiHorizontal = 0.5f;
  world.run(0.2f);
  for (const kit::CarController* car : cars) EXPECT_EQ(car->horizontal(), 0.5f);
  kit::DrivingControls::aiSteer = true;
  world.run(0.5f);
  // Both cars write to the one shared value, so after a frame it holds the steering of the car
  // that wrote last, here the second.
  EXPECT_EQ(kit::DrivingControls::aiHorizontal, cars.back()->horizontal()) << "the drivers publish their steering again";
}

TEST_F(DriversTest, HandingACarOverEnablesOneDriverAndDisablesTheOther) {
  kittest::World world;
  kit::CarController& car = world.car();
  kit::InputDriver& input = kit::giveCarToPlayer(car);
  kit::AiDriver& ai = kit::giveCarToAi(car);
  EXPECT_TRUE(ai.enabled());
  EXPECT_FALSE(input.enabled()) << "the AI drives; the input driver stays, disabled";
  // The same address proves that the disabled driver is found and enabled again, not joined by a
  // second one.
  EXPECT_EQ(&kit::giveCarToPlayer(car), &input);
  EXPECT_TRUE(input.enabled());
  EXPECT_FALSE(ai.enabled());
  EXPECT_EQ(car.sceneObject().getComponents<kit::AiDriver>().size(), 1u);

  kit::DrivingOptions::aiDrivesPlayerCar = true;
  kit::setUpPlayerDriver(car);
  // The option is read during the call above, so it can be cleared straight away. The fixture's
  // reset does not cover it, and left on it would reach later tests.
  kit::DrivingOptions::aiDrivesPlayerCar = false;
  EXPECT_TRUE(ai.enabled());
  EXPECT_FALSE(input.enabled());
}

}  // namespace
