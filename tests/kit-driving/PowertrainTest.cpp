/*
 * Steps kit::Powertrain on its own, with plain numbers in place of a car body. The step input
 * holds, in order, the pedal, the forward speed, the wheel revolutions, the slip, whether the car
 * may drive, and the time step. The gearbox test closes the loop, as the torque returned moves a
 * PointCar whose speed goes into the next step; the other tests feed fixed values.
 */
#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "platform/kit/Powertrain.h"

namespace {

// Gears are numbered from 1, so 3.2 belongs to first and 0.95 to fifth. Fields not set here keep
// the defaults of CarConfig.
kit::CarConfig fiveSpeed() {
  kit::CarConfig config;
  config.GearsRatio = {3.2f, 2.2f, 1.6f, 1.2f, 0.95f};
  config.MainRatio = 3.4f;
  config.ReversGearRatio = 3.0f;
  return config;
}

// Drives a point mass with wheels of the given radius and returns the gear after each second.
struct PointCar {
  float speed = 0.0f;  // m/s
  float mass = 1200.0f;
  float radius = 0.34f;
  // Speed over radius gives radians per second, then 60 / 2π makes revolutions per minute: 10 m/s
  // on a 0.34 m wheel is about 281.
  float wheelRpm() const { return speed / radius * 60.0f / 6.2831853f; }
  // Torque over radius is the force at the road. There is no drag, so only the powertrain can hold
  // the speed down.
  void push(float wheelTorque, float dt) { speed += wheelTorque / radius / mass * dt; }
};

TEST(Powertrain, AutomaticGearboxClimbsThroughTheGearsAndTheLimiterHoldsTopSpeed) {
  const kit::CarConfig config = fiveSpeed();
  kit::Powertrain powertrain(config);
  engine::Random random(1);
  PointCar car;
  int highestGear = 1;
  float topRpm = 0.0f;
  // 3000 steps of 0.02 s make one minute of full throttle.
  for (int step = 0; step < 60 * 50; ++step) {
    const auto out = powertrain.step({1.0f, car.speed, car.wheelRpm(), 0.0f, true, 0.02f}, random);
    EXPECT_GE(powertrain.gear(), highestGear - 1) << "no hunting down more than a gear";
    highestGear = std::max(highestGear, powertrain.gear());
    topRpm = std::max(topRpm, powertrain.engineRpm());
    car.push(out.wheelTorque, 0.02f);
  }
  EXPECT_EQ(highestGear, 5);
  EXPECT_EQ(powertrain.gear(), 5);
  EXPECT_LE(topRpm, config.MaxRPM);
  // In top gear the limiter caps the wheels at the cut-off revolutions.
  const float limit = config.CutOffRPM / powertrain.totalRatio(5);
  // Wheel revolutions are engine revolutions divided by the total ratio. The 2% leaves room for
  // overshoot, and the lower bound proves the car got close to the limiter.
  EXPECT_LE(car.wheelRpm(), limit * 1.02f);
  EXPECT_GT(car.wheelRpm(), limit * 0.8f);
}

TEST(Powertrain, SlippingWheelsHoldTheGear) {
  kit::Powertrain powertrain(fiveSpeed());
  engine::Random random(1);
  // Wheels spinning at a speed that asks for second gear, but slipping.
  for (int step = 0; step < 100; ++step) powertrain.step({1.0f, 10.0f, 1500.0f, 0.9f, true, 0.02f}, random);
  EXPECT_EQ(powertrain.gear(), 1);
  // Only the slip differs from the loop above, 0.1 in place of 0.9, so the change of gear must
  // come from that.
  for (int step = 0; step < 100; ++step) powertrain.step({1.0f, 10.0f, 1500.0f, 0.1f, true, 0.02f}, random);
  EXPECT_GT(powertrain.gear(), 1);
}

TEST(Powertrain, PedalDirectionBrakesOrSelectsReverse) {
  struct Case {
    const char* what;
    float pedal, forwardSpeed;
    int gear;
    bool torqueForward, torqueBackward;
    float brake;
  };
  const Case cases[] = {
      {"throttle moving forward", 1.0f, 10.0f, 1, true, false, 0.0f},
      {"backward pedal moving forward brakes", -0.5f, 10.0f, 1, false, false, 0.5f},
      {"backward pedal at rest reverses", -1.0f, 0.0f, -1, false, true, 0.0f},
  };
  for (const Case& c : cases) {
    // A new powertrain for each case keeps the reverse gear or revolutions of one from leaking
    // into the next.
    kit::Powertrain powertrain(fiveSpeed());
    engine::Random random(1);
    const auto out = powertrain.step({c.pedal, c.forwardSpeed, 0.0f, 0.0f, true, 0.02f}, random);
    EXPECT_EQ(powertrain.gear(), c.gear) << c.what;
    EXPECT_EQ(out.wheelTorque > 0.0f, c.torqueForward) << c.what;
    // With both signs tested, the braking case has to give exactly zero torque.
    EXPECT_EQ(out.wheelTorque < 0.0f, c.torqueBackward) << c.what;
    EXPECT_FLOAT_EQ(out.brake, c.brake) << c.what;
  }
}

TEST(Powertrain, NoDriveTorqueWhileHeldButTheEngineRevs) {
  kit::Powertrain powertrain(fiveSpeed());
  engine::Random random(1);
  for (int step = 0; step < 50; ++step) {
    EXPECT_EQ(powertrain.step({1.0f, 0.0f, 0.0f, 0.0f, false, 0.02f}, random).wheelTorque, 0.0f);
  }
  EXPECT_GT(powertrain.engineRpm(), 5000.0f);
}

TEST(Powertrain, EachCutOffBackfiresWithTheConfiguredProbability) {
  for (const float probability : {0.0f, 0.2f, 1.0f}) {
    kit::CarConfig config = fiveSpeed();
    config.ProbabilityBackfire = probability;
    kit::Powertrain powertrain(config);
    engine::Random random(7);
    int backfires = 0, cutOffs = 0;
    bool wasCutting = false;
    // Revving on the grid runs into the limiter again and again.
    for (int step = 0; step < 20000; ++step) {
      const auto out = powertrain.step({1.0f, 0.0f, 0.0f, 0.0f, false, 0.02f}, random);
      backfires += out.backfire ? 1 : 0;
      // A cut-off can last several steps, so only the step where it begins is counted.
      cutOffs += powertrain.cuttingOff() && !wasCutting ? 1 : 0;
      wasCutting = powertrain.cuttingOff();
      EXPECT_LE(powertrain.engineRpm(), config.MaxRPM);
    }
    // Enough cut-offs are needed for the share to settle: at 0.2, 300 of them give a standard
    // deviation of about 0.023, against the 0.05 allowed. It also rules out a division by zero.
    ASSERT_GT(cutOffs, 300) << probability;
    EXPECT_NEAR(static_cast<float>(backfires) / static_cast<float>(cutOffs), probability, 0.05f) << probability;
  }
}

}  // namespace
