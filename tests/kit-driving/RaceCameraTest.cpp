#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "FakeRace.h"
#include "KitFixture.h"
#include "platform/kit/RaceCamera.h"

namespace {

TEST(RaceCamera, FollowsThePlayersCarFromBehindAndStepsThroughItsViews) {
  kittest::World world;
  kittest::FakeRace race;
  kit::CarController& car = world.carOnRoad();
  race.player = car;
  auto& camera = world.engine.createObject("RaceCamera").addComponent<kit::RaceCamera>();
  world.run(kittest::kFrame);
  ASSERT_EQ(camera.followed(), &car);
  const glm::vec3 toCar = car.transform().position() - camera.transform().position();
  EXPECT_GT(glm::dot(toCar, car.transform().forward()), 5.0f) << "behind the car";
  EXPECT_GT(glm::dot(glm::normalize(toCar), camera.transform().forward()), 0.9f) << "looking at it";

  // Driving off, the chase view eases after the car: it falls back, then closes up again.
  world.driveTo(car, 60.0f, 5.0f);
  const float behind = glm::distance(camera.transform().position(), car.transform().position());
  EXPECT_GT(behind, glm::length(camera.views[0].offset));
  EXPECT_LT(behind, glm::length(camera.views[0].offset) + 6.0f);

  for (std::size_t i = 1; i <= camera.views.size(); ++i) {
    camera.nextCamera();
    EXPECT_EQ(camera.currentView(), static_cast<int>(i % camera.views.size()));
  }
  camera.nextCamera();
  camera.nextCamera();  // the bonnet view: it sits on the car
  world.run(kittest::kFrame);
  EXPECT_LT(glm::distance(camera.transform().position(), car.transform().position()), 2.0f);

  // A car set on the camera wins over the race's player car.
  kit::CarController& other = world.car({10.0f, 0.3f, 0.0f});
  camera.target = other;
  EXPECT_EQ(camera.followed(), &other);
}

}  // namespace
