/*
 * Drives a kit car with held steering and pedal values and measures how it moves, shifts, brakes,
 * turns and resets. Each test builds its own world, brings the car to a starting state, then holds
 * inputs for a set time, often sampling the car through a callback on the way. Showroom and
 * race-start cases add a scene or a race that withholds drive. The main menu scene name is shared
 * kit state, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "KitFixture.h"
#include "platform/kit/KitRace.h"
#include "platform/kit/SceneRoles.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"

namespace {

using kittest::World;

// Projects the spin onto the car's own up axis, so pitching and rolling do not count as turning.
// Positive is a right turn, and a car without a body gives 0.
float yawRate(const kit::CarController& car) {
  const physics::Rigidbody* body = car.rigidbody();
  return body != nullptr ? glm::dot(body->angularVelocity(), car.transform().up()) : 0.0f;
}

// Takes wheel 0 as a front wheel. A missing collider gives NaN, which fails the ordered and
// equality checks made on it instead of passing as a straight wheel.
float frontSteerAngle(const kit::CarController& car) {
  const physics::WheelCollider* wheel = car.wheels.at(0).collider.get();
  return wheel != nullptr ? wheel->steerAngle : std::nanf("");
}

TEST(CarController, AcceleratesUpThroughTheGearsWithinTheRevLimit) {
  World world;
  kit::CarController& car = world.carOnRoad();
  std::vector<int> gears;
  // Ends at fourth gear or after 20 s, whichever comes first, so the assertion below is what
  // proves that fourth was reached.
  for (int second = 1; second <= 20 && car.currentGear() < 4; ++second) {
    const float before = car.speedKmh();
    world.hold(car, 0.0f, 1.0f, 1.0f, [&](float) {
      // Records a gear only when it changes, so 1, 1, 2, 2, 3 is kept as 1, 2, 3; a skipped gear
      // or a shift down then breaks the match with the index.
      if (gears.empty() || gears.back() != car.currentGear()) gears.push_back(car.currentGear());
      EXPECT_LE(car.engineRpm(), car.maxRpm());
    });
    EXPECT_GT(car.speedKmh(), before) << "still gaining speed after " << second << " s";
  }
  ASSERT_GE(gears.size(), 4u);
  for (std::size_t i = 0; i < gears.size(); ++i) EXPECT_EQ(gears[i], static_cast<int>(i) + 1) << "one gear at a time";
  EXPECT_GT(car.speedKmh(), 120.0f);
  EXPECT_GT(car.forwardSpeed(), 0.0f);
}

TEST(CarController, BrakesToAStandAndThenReverses) {
  World world;
  kit::CarController& car = world.carOnRoad();
  world.driveTo(car, 80.0f);
  const glm::vec3 braking = car.transform().position();
  // Negative means not stopped yet; the callback fills it once, so the later reversing cannot
  // overwrite the time.
  float stoppedAfter = -1.0f;
  world.hold(car, 0.0f, -1.0f, 6.0f, [&](float t) {
    // The 1.5 margin leaves the gearbox free to pick reverse during the last crawl before the
    // stand.
    if (car.forwardSpeed() > 1.5f) {
      EXPECT_GT(car.currentGear(), 0) << "no reverse while rolling forward";
    }
    if (stoppedAfter < 0.0f && car.speedKmh() < 1.0f) {
      stoppedAfter = t;
      EXPECT_LT(glm::distance(car.transform().position(), braking), 60.0f) << "stopping distance from 80 km/h";
    }
  });
  EXPECT_GT(stoppedAfter, 0.0f);
  EXPECT_LT(stoppedAfter, 4.0f);
  EXPECT_EQ(car.currentGear(), -1);
  EXPECT_LT(car.forwardSpeed(), -1.0f) << "the held pedal backs the car up once it stood";
}

// A car made several times heavier after it was built (a fitted ramp or bumper) still drives and
// stops as it did: springs, drive and brakes carry the new mass.
TEST(CarController, AHeavierCarKeepsItsPaceAndItsBrakes) {
  struct Run {
    float speedAfterFourSeconds = 0.0f;
    float stoppedAfter = -1.0f;
  };
  // Each run has its own world, so the mass is the only difference between the two results.
  auto run = [](float massFactor) {
    World world;
    kit::CarController& car = world.carOnRoad();
    physics::Rigidbody& body = *car.rigidbody();
    // The mass changes after the car has been built, so forces worked out from the mass at
    // creation would show up as a slower or bouncing car.
    body.setMass(body.mass() * massFactor);
    Run result;
    world.hold(car, 0.0f, 1.0f, 4.0f, [](float) {});
    result.speedAfterFourSeconds = car.speedKmh();
    world.hold(car, 0.0f, -1.0f, 6.0f, [&](float t) {
      if (result.stoppedAfter < 0.0f && car.speedKmh() < 1.0f) result.stoppedAfter = t;
    });
    return result;
  };
  const Run light = run(1.0f);
  const Run heavy = run(7.0f);
  ASSERT_GT(light.speedAfterFourSeconds, 40.0f);
  // The tolerance scales with the light car: at 60 km/h the heavy one may reach 51 to 69.
  EXPECT_NEAR(heavy.speedAfterFourSeconds, light.speedAfterFourSeconds, 0.15f * light.speedAfterFourSeconds);
  ASSERT_GT(light.stoppedAfter, 0.0f);
  ASSERT_GT(heavy.stoppedAfter, 0.0f) << "the heavy car never stopped";
  EXPECT_NEAR(heavy.stoppedAfter, light.stoppedAfter, 0.5f);
}

TEST(CarController, TurnsTheWayItIsSteeredAndLessAtSpeed) {
  for (const float steer : {1.0f, -1.0f}) {
    World world;
    kit::CarController& car = world.carOnRoad();
    world.driveTo(car, 40.0f);
    const glm::vec3 heading = car.transform().forward();
    world.hold(car, steer, 0.3f, 1.0f);
    const glm::vec3 now = car.transform().forward();
    // Positive turns are to the right, clockwise seen from above: cross(old, new) points up.
    const float turned = glm::dot(glm::cross(heading, now), glm::vec3(0.0f, 1.0f, 0.0f));
    // For unit headings the cross product is the sine of the turn, so 0.3 asks for about 17
    // degrees. Multiplying by steer lets one bound serve both sides: a left turn of -0.5 times -1
    // gives 0.5.
    EXPECT_GT(turned * steer, 0.3f) << "steer " << steer;
    EXPECT_GT(yawRate(car) * steer, 0.2f) << "steer " << steer;
  }
  // The steering lock shrinks with speed (the regime's steering help).
  World world;
  kit::CarController& car = world.carOnRoad();
  // Steers with the pedal released from a standing start, to read the full lock before any speed
  // reduces it.
  world.hold(car, 1.0f, 0.0f, 2.0f);
  const float standing = frontSteerAngle(car);
  world.driveTo(car, 150.0f);
  world.hold(car, 1.0f, 1.0f, 2.0f);
  EXPECT_FLOAT_EQ(standing, car.carConfig().MaxSteerAngle);
  EXPECT_LT(frontSteerAngle(car), standing * 0.6f);
}

TEST(CarController, GetsNoDriveUntilTheRaceStartsButRevsAndBackfires) {
  World world;
  world.ground();
  kit::CarController& car = world.car();
  auto& race = world.engine.createObject("Race").addComponent<kit::KitRace>();
  // The 0.5 s and 2 s run below add up to 2.5 s, inside this delay; lengthening them past 3 s
  // would let the race start too early for the checks.
  race.startDelay = 3.0f;
  race.cars.emplace_back(car);
  kit::CarConfig config = car.carConfig();
  // A probability of 1 takes chance out of the backfire, so the count below does not depend on the
  // seed.
  config.ProbabilityBackfire = 1.0f;
  car.setCarConfig(config);
  int backfires = 0;
  // The subscription has to be kept in a variable, because dropping it would end the counting at
  // once.
  const kit::Subscription counting = car.backfireAction().subscribe([&] { ++backfires; });
  world.run(0.5f);
  const glm::vec3 grid = car.transform().position();
  float highestRpm = 0.0f;
  world.hold(car, 0.0f, 1.0f, 2.0f, [&](float) { highestRpm = std::max(highestRpm, car.engineRpm()); });
  EXPECT_FALSE(race.raceIsStarted());
  EXPECT_LT(glm::distance(car.transform().position(), grid), 0.05f);
  EXPECT_GT(highestRpm, config.CutOffRPM - config.CutOffOffsetRPM) << "the engine revs against the held clutch";
  EXPECT_GT(backfires, 0) << "revving into the cut-off backfires";
  // The 8 s allowed here span the rest of the start delay, so the same car must pull away once the
  // race is on.
  world.driveTo(car, 30.0f, 8.0f);
  EXPECT_TRUE(race.raceIsStarted());
  EXPECT_GT(car.speedKmh(), 30.0f);
}

TEST(CarController, StandsInertInTheMainMenuShowroom) {
  World world;
  world.engine.scenes().registerScene(0, "Showroom", [&](engine::Scene&) {
    world.ground();
    world.car();
  });
  // Named before the scene loads, so the car is created when its scene already counts as the main
  // menu.
  kit::setMainMenuSceneName("Showroom");
  world.engine.scenes().loadScene("Showroom");
  world.run(0.5f);
  kit::CarController* car = world.engine.findObjectOfType<kit::CarController>();
  ASSERT_NE(car, nullptr);
  const glm::vec3 shown = car->transform().position();
  world.hold(*car, 1.0f, 1.0f, 2.0f);
  // Cleared before the measurements are compared, as the name is not tied to this world and would
  // carry over to later tests.
  kit::setMainMenuSceneName("");
  EXPECT_LT(glm::distance(car->transform().position(), shown), 0.05f);
  EXPECT_EQ(car->engineRpm(), car->carConfig().MinRPM);
  EXPECT_EQ(frontSteerAngle(*car), 0.0f);
}

// Coasts from the same speed on both layers; the road run shows that the loss on braking ground
// comes from the surface and not from ordinary drag.
TEST(CarController, BrakingGroundSlowsTheCarTowardsItsTargetSpeed) {
  float coasted[2] = {};
  for (const int layer : {kit::KitLayers::road, kit::KitLayers::brakingGround}) {
    World world;
    world.ground(layer);
    kit::CarController& car = world.car();
    world.run(1.0f);
    world.driveTo(car, 100.0f);
    world.hold(car, 0.0f, 0.0f, 3.0f);
    coasted[layer == kit::KitLayers::road ? 0 : 1] = car.speedKmh();
  }
  EXPECT_GT(coasted[0], 80.0f);
  EXPECT_LT(coasted[1], 40.0f);
  // Braking ground must slow the car only to about the configured target, not to a stop; the
  // default config supplies that figure.
  EXPECT_GT(coasted[1], kit::CarConfig{}.TargetSpeedIfBrakingGround - 5.0f);
}

TEST(CarController, ResetPutsTheCarUprightOnTheCentreLine) {
  World world;
  const kit::BuiltTrack built = kit::buildTrack(world.engine, kittest::track("harbour-loop"));
  const kit::TrackPath& path = built.track->path();
  // Starts 100 m along the track, 5 m right of the centre line and 2 m up, so the reset has a
  // sideways error to remove while keeping the distance.
  const glm::vec3 beside = path.pointAt(100.0f) + path.rightAt(100.0f) * 5.0f + glm::vec3(0.0f, 2.0f, 0.0f);
  kit::CarController& car = world.car(beside);
  // 2.5 radians is about 143 degrees of roll.
  car.transform().setRotation(glm::angleAxis(2.5f, glm::vec3(0.0f, 0.0f, 1.0f)));  // on its roof
  world.run(2.0f);
  car.resetPosition();
  // Projected back onto the path straight after the reset, before any frame can move the car
  // again.
  const auto at = path.project(car.transform().position());
  EXPECT_NEAR(at.distance, 100.0f, 3.0f);
  EXPECT_LT(std::fabs(at.lateral), 0.01f);
  EXPECT_GT(car.transform().up().y, 0.999f);
  EXPECT_GT(glm::dot(car.transform().forward(), path.tangentAt(at.distance)), 0.99f);
  world.run(1.0f);
  EXPECT_LT(car.speedKmh(), 3.0f);
  EXPECT_TRUE(car.wheelContact(0).has_value()) << "it lands on its wheels";
}

TEST(CarController, WheelModelsThatShowSomethingFollowTheirWheels) {
  World world;
  world.ground();
  kit::CarController& car = world.car();
  // Gives each wheel model a child, so that it has something to show.
  for (const kit::CarWheel& wheel : car.wheels) world.engine.createObject("Tyre", wheel.model.get());
  world.run(1.0f);
  world.driveTo(car, 30.0f);
  world.hold(car, 0.7f, 0.5f, 0.5f);
  for (const kit::CarWheel& wheel : car.wheels) {
    glm::vec3 position;
    glm::quat rotation;
    wheel.collider->getWorldPose(position, rotation);
    EXPECT_LT(glm::distance(wheel.model->position(), position), 1e-3f);
    // A quaternion and its negative are the same rotation, hence the absolute value; 0.9999 allows
    // about 1.6 degrees.
    EXPECT_GT(std::fabs(glm::dot(wheel.model->rotation(), rotation)), 0.9999f);
  }
}

// Stands in for a real painter and keeps each colour it receives, so a test can tell a missed call
// from a repeated one.
struct RecordingPainter : engine::Behaviour, kit::ISetColor {
  std::vector<kit::CarColorPreset> painted;
  void SetColor(const kit::CarColorPreset& color) override { painted.push_back(color); }
};

TEST(CarController, PaintsThroughEveryPainterOnTheCar) {
  World world;
  kit::CarController& car = world.car();
  engine::Transform* shell = car.transform().find("Body");
  ASSERT_NE(shell, nullptr);
  auto& body = shell->sceneObject().addComponent<RecordingPainter>();
  engine::SceneObject& hidden = world.engine.createObject("Spoiler", &car.transform());
  // Hidden before painting, so a search that skipped inactive children would leave this painter's
  // list empty.
  hidden.setActive(false);
  auto& spoiler = hidden.addComponent<RecordingPainter>();
  const kit::CarColorPreset red({0.9f, 0.1f, 0.1f, 1.0f}, 0.8f);
  car.SetColor(red);
  ASSERT_EQ(body.painted.size(), 1u);
  ASSERT_EQ(spoiler.painted.size(), 1u) << "hidden parts are painted too";
  EXPECT_EQ(body.painted[0], red);
  EXPECT_EQ(car.color(), red);
}

}  // namespace
