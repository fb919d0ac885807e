/*
 * Drives the four-wheeled car from the fixtures through settling, motoring, steering, braking,
 * sliding and lifting off, and checks what its wheels report. The tests usually let the car settle
 * for a second or more before acting on it, so that the suspension has stopped moving. Torques and
 * steering angles stay in force on a wheel until they are set again, so one call covers a whole
 * run. The last tests cover a floor that changes under the wheels and exact repeatability.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <glm/geometric.hpp>

#include "physics/sim/SimFixtures.h"

namespace physics::sim {
namespace {

using testing::addCar;
using testing::addGround;
using testing::Car;
using testing::kStep;
using testing::run;
using testing::yawDegrees;

constexpr float kWeight = 1200.0f * 9.81f;

// Gives all four wheels the same torques and overwrites both values, so a zero here also releases
// a motor or brake set earlier.
void setTorque(const Car& car, float motor, float brake) {
  for (Wheel* wheel : car.wheels) {
    wheel->setMotorTorque(motor);
    wheel->setBrakeTorque(brake);
  }
}

void steer(const Car& car, float degrees) {
  car.frontLeft->setSteerAngle(degrees);
  car.frontRight->setSteerAngle(degrees);
}

TEST(Wheels, CarrySettledCarAtTheTargetOfTheirTravel) {
  World world;
  Shape& ground = addGround(world);
  Car car = addCar(world);
  run(world, 3.0f);
  for (Wheel* wheel : car.wheels) {
    ASSERT_TRUE(wheel->isGrounded());
    EXPECT_EQ(wheel->contact()->shape, &ground);
    // The suspension settles halfway along its 0.3 m travel.
    EXPECT_NEAR(wheel->compression(), 0.15f, 0.01f);
    // The wheels sit symmetrically about the centre of mass, so each carries a quarter of the
    // weight, 2943 N, with about 235 N allowed either way.
    EXPECT_NEAR(wheel->contact()->force, kWeight / 4.0f, 0.02f * kWeight);
    EXPECT_NEAR(wheel->contact()->normal.y, 1.0f, 1e-4f);
    // The drawn wheel sits on the ground, below its mount by the unused travel.
    EXPECT_NEAR(wheel->worldPose().position.y, 0.35f, 0.01f);
  }
  EXPECT_NEAR(glm::length(car.body->velocity()), 0.0f, 5e-3f);
}

TEST(Wheels, MotorTorqueDrivesForwardWithinWhatTheTyresCanPass) {
  World world;
  addGround(world);
  Car car = addCar(world);
  run(world, 1.0f);
  car.rearLeft->setMotorTorque(500.0f);
  car.rearRight->setMotorTorque(500.0f);
  run(world, 3.0f);
  const glm::vec3 v = car.body->velocity();
  // 1000 N·m through 0.35 m wheels on 1200 kg: at most 2.38 m/s² with the wheels to spin up.
  EXPECT_GT(v.z, 0.8f * 2.38f * 3.0f);
  // 2.38 m/s² for 3 s gives 7.14 m/s as the ceiling; the lower bound of 80 percent, about 5.7 m/s,
  // leaves room for spinning up the wheels and for slip.
  EXPECT_LT(v.z, 2.38f * 3.0f);
  EXPECT_NEAR(v.x, 0.0f, 0.01f);
  EXPECT_GT(car.rearLeft->contact()->forwardSlip, 0.0f);  // a driven tyre turns a little faster
  // Rolling speed over the radius gives radians per second, turned into revolutions per minute.
  // The margin of 10 covers the slip of a driven wheel.
  EXPECT_NEAR(car.rearLeft->rpm(), v.z / 0.35f * 60.0f / glm::two_pi<float>(), 10.0f);
  EXPECT_NEAR(car.frontLeft->contact()->forwardSlip, 0.0f, 0.01f);  // a free one just rolls
}

TEST(Wheels, SteeringTurnsTheCarTowardsTheSteeredSide) {
  for (const float angle : {20.0f, -20.0f}) {
    World world;
    addGround(world);
    Car car = addCar(world);
    run(world, 1.0f);
    setTorque(car, 300.0f, 0.0f);
    run(world, 2.0f);
    steer(car, angle);
    run(world, 2.0f);
    const Pose pose = car.body->pose();
    SCOPED_TRACE(angle);
    // Multiplying by the angle makes one check serve both directions: the product passes 400 only
    // if the yaw has the sign of the steering and exceeds 20 degrees.
    EXPECT_GT(yawDegrees(pose.rotation) * angle, 20.0f * 20.0f);  // turned well past 20 degrees
    EXPECT_GT(pose.position.x * angle, 0.0f);
    // The steered wheel is drawn turned by its angle about the car's up axis (its axle, which
    // rolling leaves alone, shows the heading).
    const glm::vec3 axle = car.frontLeft->worldPose().rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 carRight = pose.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    // For two unit axes in the horizontal plane the y part of the cross product is the sine of the
    // signed angle between them, positive for a turn to the right.
    EXPECT_NEAR(glm::degrees(std::asin(glm::cross(carRight, axle).y)), angle, 0.5f);
  }
}

TEST(Wheels, BrakesStopTheCarAndHoldItOnASlope) {
  World world;
  const float slope = glm::radians(10.0f);
  // Gravity is tilted instead of the ground. It pulls along the ground with 9.81 * sin(10°), about
  // 1.7 m/s² or 2040 N on this car, while the four brakes can pass up to 4 * 800 / 0.35, about
  // 9140 N.
  world.setGravity({0.0f, -9.81f * std::cos(slope), -9.81f * std::sin(slope)});  // a hill going down +z... ahead
  addGround(world);
  Car car = addCar(world);
  setTorque(car, 0.0f, 800.0f);
  run(world, 2.0f);
  // The position is taken after 2 s, so settling does not count as creep; only drift in the
  // following 5 s does.
  const float held = car.body->pose().position.z;
  run(world, 5.0f);
  EXPECT_NEAR(car.body->pose().position.z, held, 0.01f);

  world.setGravity({0.0f, -9.81f, 0.0f});
  setTorque(car, 600.0f, 0.0f);
  run(world, 3.0f);
  ASSERT_GT(car.body->velocity().z, 10.0f);
  setTorque(car, 0.0f, 800.0f);
  // At full effect the brakes slow the car by about 7.6 m/s², so 4 s is enough even from the 17
  // m/s that the motors could reach at most.
  run(world, 4.0f);
  EXPECT_NEAR(glm::length(car.body->velocity()), 0.0f, 0.01f);
}

TEST(Wheels, ReportHowTheTyresSlide) {
  struct Case {
    const char* name;
    float motor;
    float brake;
    glm::vec3 push;  // velocity given to the settled car
    float minForwardSlip;
    float maxForwardSlip;
    float minSideSlip;
    float maxSideSlip;
  };
  // A bound of 1e9 leaves that side open. A locked wheel does not turn while the ground passes
  // beneath it, which counts as a forward slip of about -1.
  const Case cases[] = {
      {"wheelspin", 5000.0f, 0.0f, {}, 1.0f, 1e9f, -0.05f, 0.05f},
      {"locked at speed", 0.0f, 1e5f, {0.0f, 0.0f, 15.0f}, -1.01f, -0.9f, -0.05f, 0.05f},
      {"pushed to the right", 0.0f, 0.0f, {6.0f, 0.0f, 3.0f}, -0.5f, 0.5f, 0.5f, 1e9f},
  };
  for (const Case& c : cases) {
    World world;
    addGround(world);
    Car car = addCar(world);
    run(world, 1.0f);
    car.body->setVelocity(c.push);
    setTorque(car, c.motor, c.brake);
    // Five steps let the wheels respond while the car still has most of the speed it was given.
    run(world, 0.1f);
    SCOPED_TRACE(c.name);
    const WheelContact& contact = *car.rearLeft->contact();
    EXPECT_GE(contact.forwardSlip, c.minForwardSlip);
    EXPECT_LE(contact.forwardSlip, c.maxForwardSlip);
    EXPECT_GE(contact.sidewaysSlip, c.minSideSlip);
    EXPECT_LE(contact.sidewaysSlip, c.maxSideSlip);
  }
}

TEST(Wheels, LeaveTheGroundWhenLiftedAndHangAtFullTravel) {
  World world;
  addGround(world);
  Car car = addCar(world);
  run(world, 1.0f);
  car.body->teleport({{0.0f, 5.0f, 0.0f}});
  world.step(kStep);
  for (Wheel* wheel : car.wheels) {
    EXPECT_FALSE(wheel->isGrounded());
    EXPECT_FALSE(wheel->contact().has_value());
    // Exactly zero is expected: a wheel without ground keeps no remainder of its earlier
    // compression.
    EXPECT_EQ(wheel->compression(), 0.0f);
  }
  // Measured against the body because the car has already begun to fall. The mounts are level with
  // its origin, so a hanging wheel sits the full 0.3 m below.
  EXPECT_NEAR(car.frontLeft->worldPose().position.y - car.body->pose().position.y, -0.3f, 1e-4f);
}

// The wheels keep the triangles they stood on between steps; a floor that moves or goes away
// must be seen at once.
TEST(Wheels, SeeAStaticMeshFloorThatMovesOrGoesAway) {
  World world;
  auto floor = std::make_shared<TriangleMesh>();
  floor->vertices = {{-50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, 50.0f}, {-50.0f, 0.0f, 50.0f}};
  floor->indices = {0, 1, 2, 0, 2, 3};
  Shape& ground = world.createStaticShape({MeshGeometry{floor}, {}});
  Car car = addCar(world);
  run(world, 2.0f);
  ASSERT_EQ(car.frontLeft->contact()->shape, &ground);
  const float rested = car.frontLeft->compression();
  // Raising the floor by 0.1 m takes the compression from about 0.15 to 0.25 m, still within the
  // travel. Only one step follows, so the body has little time to rise and hide the change.
  ground.setPose({{0.0f, 0.1f, 0.0f}});
  world.step(kStep);
  EXPECT_NEAR(car.frontLeft->compression(), rested + 0.1f, 0.02f);
  world.destroyStaticShape(ground);
  world.step(kStep);
  for (Wheel* wheel : car.wheels) EXPECT_FALSE(wheel->isGrounded());
}

// Same inputs, same results, to the last bit: cars that drive, steer, brake and bump a box.
TEST(Wheels, SimulateIdenticallyForIdenticalInputs) {
  // Each call builds a new World, so the two runs share no state. The car drives for 300 steps,
  // coasts for 150 and brakes for the last 150, steering in between.
  auto simulate = [] {
    World world;
    addGround(world);
    Car car = addCar(world);
    testing::addBox(world, {0.5f, 0.5f, 25.0f}, 50.0f);
    std::vector<float> trace;
    for (int i = 0; i < 600; ++i) {
      setTorque(car, i < 300 ? 400.0f : 0.0f, i >= 450 ? 600.0f : 0.0f);
      steer(car, i > 200 && i < 350 ? 15.0f * std::sin(static_cast<float>(i) * 0.05f) : 0.0f);
      world.step(kStep);
      // Covers the car and the box; the ground is a static shape and not in this list. With the
      // wheel speed this makes 15 floats per step.
      for (const auto& body : world.bodies()) {
        const Pose p = body->pose();
        trace.insert(trace.end(), {p.position.x, p.position.y, p.position.z, p.rotation.x, p.rotation.y, p.rotation.z,
                                   p.rotation.w});
      }
      trace.push_back(car.rearLeft->angularVelocity());
    }
    return trace;
  };
  const std::vector<float> first = simulate();
  const std::vector<float> second = simulate();
  // Must hold before the comparison below, which reads as many bytes from the second trace as the
  // first one has.
  ASSERT_EQ(first.size(), second.size());
  // Compares raw bytes, so even the smallest rounding difference, or a zero of the other sign,
  // counts as a mismatch.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace physics::sim
