// The level shadow stand-in under each garage car: the quality level decides whether it or the
// race's ground shadow is drawn, and it stays flat on the road however the car rolls.
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "GarageCarsWorld.h"
#include "platform/kit/CarController.h"
#include "platform/kit/GameOptions.h"
#include "platform/physics/Rigidbody.h"
#include "race/effects/BlobShadow.h"
#include "race/effects/CarEffects.h"

namespace garagecarstest {
namespace {

// Holds references into the world, so it must not be used after that world or the car is gone.
struct DressedCar {
  engine::SceneObject& car;
  engine::SceneObject& standIn;
  engine::SceneObject& groundShadow;
};

// Throws when a part is missing, because a function that returns a value cannot use the fatal
// assertions; the test framework reports the exception as a failure.
DressedCar placeDressedCar(World& world, const char* name) {
  engine::SceneObject& car = world.engine.instantiate(world.carTemplate(name), {0.0f, 0.3f, 0.0f}, glm::quat(1, 0, 0, 0));
  raceeffects::dressCar(*car.getComponent<kit::CarController>());
  engine::Transform* standIn = car.transform().find("ShadowStandIn");
  engine::SceneObject* patch = car.getComponent<raceeffects::BlobShadow>()->patch();
  if (standIn == nullptr || patch == nullptr) throw std::logic_error(std::string(name) + " has no shadow stand-in or ground shadow");
  return {car, standIn->sceneObject(), *patch};
}

TEST(ShadowStandIn, TheQualityLevelSwapsItWithTheGroundShadow) {
  World world;
  addFlatRoad(world);
  kit::GameOptions::setQuality(2);
  const DressedCar dressed = placeDressedCar(world, "Jeep");
  world.run(1.0f);
  EXPECT_TRUE(dressed.groundShadow.activeSelf());
  EXPECT_FALSE(dressed.standIn.activeSelf());

  // The order crosses the threshold in both directions and reaches both levels that use the ground
  // shadow; one frame must be enough for each swap.
  for (const int level : {0, 1, 0, 2}) {
    SCOPED_TRACE(level);
    kit::GameOptions::setQuality(level);
    world.run(kFrame);
    const bool shadows = level >= 1;
    EXPECT_EQ(dressed.groundShadow.activeSelf(), shadows);
    EXPECT_EQ(dressed.standIn.activeSelf(), !shadows);
  }
}

TEST(ShadowStandIn, StaysLevelAndTurnsWithTheCarThroughARolledTurn) {
  World world;
  addFlatRoad(world);
  kit::GameOptions::setQuality(0);
  const DressedCar dressed = placeDressedCar(world, "Slingshot");
  // Kinematic, so that gravity and contacts do not alter the pose set by hand before it is
  // compared.
  dressed.car.getComponent<physics::Rigidbody>()->setKinematic(true);
  for (const float heading : {0.0f, 35.0f, 120.0f, -150.0f}) {
    SCOPED_TRACE(heading);
    dressed.car.transform().setEulerAngles({-6.0f, heading, 14.0f});  // nose up, rolled out of the turn
    world.run(kFrame);
    ASSERT_TRUE(dressed.standIn.activeInHierarchy());
    // The car's heading without its pitch and roll: 35 degrees gives about (0.574, 0, 0.819).
    const glm::vec3 flat{std::sin(glm::radians(heading)), 0.0f, std::cos(glm::radians(heading))};
    EXPECT_LT(glm::distance(dressed.standIn.transform().up(), glm::vec3(0.0f, 1.0f, 0.0f)), 1e-4f);
    EXPECT_LT(glm::distance(dressed.standIn.transform().forward(), flat), 1e-4f);
  }
}

}  // namespace
}  // namespace garagecarstest
