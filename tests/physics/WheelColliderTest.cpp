/*
 * Drives a four-wheeled car on flat ground and checks grip, steering, braking, the reported wheel
 * pose and exact repeatability. CarScene builds the car on top of Scene, drive() sets the wheel
 * inputs, and they stay in force over the following steps until it is called again. A last test
 * covers a wheel that has no body to act on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <glm/geometric.hpp>

#include "physics/SceneFixtures.h"

namespace physics {
namespace {

using testing::Scene;

// A 1200 kg car built as a game would: body on the root, hull box and four wheels on children.
struct CarScene : Scene {
  CarScene() {
    ground();
    engine::SceneObject& car = engine.createObject("Car");
    car.transform().setPosition({0.0f, 0.6f, 0.0f});
    body = &car.addComponent<Rigidbody>();
    body->setMass(1200.0f);
    // Keeps the centre of mass at the height of the wheel mounts, although the hull box is centred
    // 0.3 m higher.
    body->setCenterOfMass({0.0f, 0.0f, 0.0f});
    engine::SceneObject& hull = engine.createObject("Hull", &car.transform());
    BoxCollider& box = hull.addComponent<BoxCollider>();
    box.size = {1.8f, 0.6f, 4.0f};
    // With a height of 0.6 the hull's underside is level with the mounts, so the 0.35 m wheels
    // reach the ground before it does.
    box.center = {0.0f, 0.3f, 0.0f};
    const char* names[4] = {"FL", "FR", "RL", "RR"};
    const glm::vec3 mounts[4] = {{-0.8f, 0.0f, 1.4f}, {0.8f, 0.0f, 1.4f}, {-0.8f, 0.0f, -1.4f}, {0.8f, 0.0f, -1.4f}};
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject& w = engine.createObject(names[i], &car.transform());
      w.transform().setLocalPosition(mounts[i]);
      wheels[i] = &w.addComponent<WheelCollider>();
      wheels[i]->radius = 0.35f;
    }
  }
  void drive(float motor, float brake, float steer) {
    for (WheelCollider* w : wheels) {
      w->motorTorque = motor;
      w->brakeTorque = brake;
    }
    // Wheels 0 and 1 are the front pair, mounted at z = +1.4; the rear pair is never steered.
    wheels[0]->steerAngle = wheels[1]->steerAngle = steer;
  }
  Rigidbody* body;
  WheelCollider* wheels[4];
};

TEST(WheelCollider, CarDrivesSteersBrakesAndReportsWhereItsTyresStand) {
  CarScene scene;
  scene.run(1.0f);
  const BoxCollider* groundBox = scene.engine.find("Ground")->getComponent<BoxCollider>();
  for (WheelCollider* w : scene.wheels) {
    // Fatal on purpose: the next line dereferences the ground hit, which is only expected of a
    // wheel that touches something.
    ASSERT_TRUE(w->isGrounded());
    EXPECT_EQ(w->getGroundHit()->collider, groundBox);
    EXPECT_EQ(w->attachedRigidbody(), scene.body);
  }

  scene.drive(400.0f, 0.0f, 0.0f);
  scene.run(3.0f);
  const glm::vec3 ahead = scene.body->transform().position();
  EXPECT_GT(ahead.z, 10.0f);
  EXPECT_GT(scene.wheels[2]->getGroundHit()->forwardSlip, 0.0f);
  EXPECT_GT(scene.wheels[2]->rpm(), 100.0f);

  scene.drive(200.0f, 0.0f, 25.0f);
  scene.run(1.5f);
  EXPECT_GT(scene.body->transform().eulerAngles().y, 20.0f);  // turned right
  EXPECT_LT(scene.wheels[0]->getGroundHit()->sidewaysSlip, -0.01f);  // the front slides out of the turn

  glm::vec3 position;
  glm::quat rotation;
  scene.wheels[0]->getWorldPose(position, rotation);
  EXPECT_NEAR(position.y, 0.35f, 0.05f);  // the drawn wheel stands on the ground
  const glm::vec3 axle = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 carRight = scene.body->transform().right();
  // The cross product of two unit vectors has the sine of their angle as its length, and for level
  // axles it points along y. The arcsine therefore gives back the steering angle of 25 degrees,
  // with its sign.
  EXPECT_NEAR(glm::degrees(std::asin(glm::cross(carRight, axle).y)), 25.0f, 0.5f);

  scene.drive(0.0f, 1500.0f, 0.0f);
  scene.run(4.0f);
  EXPECT_NEAR(glm::length(scene.body->velocity()), 0.0f, 0.01f);
  EXPECT_LT(scene.wheels[2]->getGroundHit()->forwardSlip, 1e-3f);
}

// Each race builds its own CarScene, so anything the first one left behind that affects the second
// would also show as a difference.
TEST(WheelCollider, SameInputsGiveTheSameRaceBitForBit) {
  auto race = [] {
    CarScene scene;
    std::vector<float> trace;
    for (int frame = 0; frame < 500; ++frame) {
      const float t = static_cast<float>(frame) * testing::kFrame;
      // The 500 frames make 10 s: motor until 6 s, coasting until 8 s, then brakes, with the
      // steering swinging between -20 and 20 degrees throughout.
      scene.drive(t < 6.0f ? 350.0f : 0.0f, t > 8.0f ? 900.0f : 0.0f, 20.0f * std::sin(t));
      scene.engine.step(testing::kFrame);
      const glm::vec3 p = scene.body->transform().position();
      const glm::quat q = scene.body->transform().rotation();
      trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, scene.wheels[3]->rpm()});
    }
    return trace;
  };
  const std::vector<float> first = race();
  const std::vector<float> second = race();
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing values: 0.0 and -0.0 are equal as floats but would
  // fail here.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // Each frame adds eight floats, so this index is the x position of the last frame. Without it,
  // two cars that never moved would pass.
  EXPECT_GT(std::abs(first[first.size() - 8]), 5.0f);  // it went somewhere
}

TEST(WheelCollider, AWheelWithoutABodyAboveItWarnsOnceAndStaysInert) {
  Scene scene;
  WheelCollider& wheel = scene.engine.createObject("Loose").addComponent<WheelCollider>();
  wheel.motorTorque = 100.0f;
  scene.run(0.5f);
  EXPECT_FALSE(wheel.isGrounded());
  EXPECT_EQ(wheel.rpm(), 0.0f);
  // The run takes 25 steps with motor torque set, yet one warning is expected, not one for each
  // step.
  EXPECT_EQ(scene.engine.log().capture().count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(scene.engine.log().capture().contains("WheelCollider on Loose has no rigid body above it"));
}

}  // namespace
}  // namespace physics
