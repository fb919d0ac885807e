/*
 * Tests the accelerator and stop buttons by delivering pointer events directly to their objects.
 * The accelerator is read through repeated calls with no frames stepped, so its value grows per
 * call and not with time. The stop button acts on a moving rigid body in a stepped physics scene.
 */
#include "arcade/animation/AnimationScene.h"
#include "arcade/animation/moveCar.h"
#include "arcade/animation/stopCar.h"
#include "platform/engine/PointerEvent.h"

namespace {

using animtest::AnimationScene;

TEST(moveCar, HoldingAddsATenthPerCallAndReleasingDropsToZero) {
  AnimationScene scene;
  engine::SceneObject& pedal = scene.engine.createObject("Accelerator");
  auto& accelerator = pedal.addComponent<arcade::moveCar>();
  EXPECT_FLOAT_EQ(accelerator.accelatorCar(), 0.0f) << "not pressed";

  engine::deliverPointerDown(pedal, {});
  EXPECT_FLOAT_EQ(accelerator.accelatorCar(), 0.1f);
  EXPECT_FLOAT_EQ(accelerator.accelatorCar(), 0.2f);
  EXPECT_FLOAT_EQ(accelerator.accelatorCar(), 0.3f);

  engine::deliverPointerUp(pedal, {});
  EXPECT_FALSE(accelerator.isPointerDown);
  EXPECT_FLOAT_EQ(accelerator.accelatorCar(), 0.0f);
  engine::deliverPointerDown(pedal, {});
  EXPECT_FLOAT_EQ(accelerator.accelatorCar(), 0.1f) << "a new press starts again from 0";
}

TEST(stopCar, PressingStopsTheCarWhereItIs) {
  AnimationScene scene;
  engine::SceneObject& car = scene.engine.createObject("Car");
  auto& body = car.addComponent<physics::Rigidbody>();
  // Without gravity the velocity set below is the only motion, so the car can rest exactly where
  // it was stopped.
  body.setUseGravity(false);
  car.addComponent<physics::BoxCollider>();
  engine::SceneObject& button = scene.engine.createObject("Stop");
  button.addComponent<arcade::stopCar>().car = car;
  body.setVelocity({3.0f, 0.0f, 4.0f});
  scene.frames(5);
  // The speed starts at |(3, 0, 4)| = 5, so this shows the car is still moving before the press.
  ASSERT_GT(glm::length(body.velocity()), 4.9f);

  engine::deliverPointerDown(button, {});
  // No frame runs between the press and this check, so the press itself must clear the velocity.
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  const glm::vec3 stoppedAt = car.transform().position();
  scene.frames(5);
  EXPECT_NEAR(glm::distance(car.transform().position(), stoppedAt), 0.0f, 1e-5f);
}

}  // namespace
