// The curve zones and the push zone the city race scenes place: a racing car in a left-hand bend
// turns the player's car into the bend while self-driving is on, and nothing turns otherwise; a
// car driven through the push zone gains speed along the world's z axis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "CityRaceWorld.h"
#include "arcade/animation/RotateVechileSteering.h"
#include "arcade/animation/RotateVechileSteeringRight.h"
#include "platform/kit/CarController.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "race/SwitchController.h"

namespace cityracetest {
namespace {

using engine::SceneObject;

float headingOf(const SceneObject& car) {
  const glm::vec3 forward = car.transform().forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

float turned(float from, float to) {
  float d = to - from;
  while (d > 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  return d;
}

std::vector<glm::vec3> piecesOf(CityRaceWorld& world, const char* zone) {
  std::vector<glm::vec3> centres;
  const SceneObject* object = world.engine.find(zone);
  if (object == nullptr) return centres;
  for (const physics::BoxCollider* box : object->getComponents<physics::BoxCollider>()) {
    centres.push_back(object->transform().transformPoint(box->center));
  }
  return centres;
}

// Every track has bends of both hands, and each piece lies where the road bends its zone's way;
// every track has a stretch along z for its push zone.
TEST(CityArcadeZones, EveryTrackCarriesCurveZonesOnItsBends) {
  for (const char* scene : {"GamePlay", "GamePlay3", "GamePlay8", "Desert0", "NewYork"}) {
    SCOPED_TRACE(scene);
    CityRaceWorld world(scene);
    EXPECT_NE(world.engine.find("PushZone"), nullptr);
    const kit::TrackPath& path = world.track()->path();
    for (const auto& [zone, sign] : {std::pair{"LeftCurveZone", -1.0f}, std::pair{"RightCurveZone", 1.0f}}) {
      const std::vector<glm::vec3> pieces = piecesOf(world, zone);
      ASSERT_FALSE(pieces.empty()) << zone;
      for (const glm::vec3& centre : pieces) {
        const kit::TrackPath::Projection on = path.project(centre);
        // The heading 10 m on, against 10 m back.
        const glm::vec3 before = path.tangentAt(on.distance - 10.0f);
        const glm::vec3 after = path.tangentAt(on.distance + 10.0f);
        const float bend = glm::degrees(std::atan2(after.x, after.z) - std::atan2(before.x, before.z));
        EXPECT_GT(sign * turned(0.0f, bend), 0.0f) << zone << " at " << on.distance << " m";
      }
    }
  }
}

// The player's car stood in a piece of each zone, in each control mode: only a left-hand piece
// with self-driving on turns it, by the zone's 5 degrees a second, to the left.
TEST(CityArcadeZones, ALeftHandPieceTurnsThePlayersCarOnlyWhileSelfDriving) {
  struct Case {
    const char* zone;
    bool selfDriving;
    float degreesPerSecond;
  };
  for (const Case& c : {Case{"LeftCurveZone", true, -5.0f}, Case{"LeftCurveZone", false, 0.0f},
                        Case{"RightCurveZone", true, 0.0f}}) {
    SCOPED_TRACE(std::string(c.zone) + (c.selfDriving ? " self-driving" : " manual"));
    CityRaceWorld world("GamePlay3");
    race::SwitchController::isAIControlEnabled = c.selfDriving;
    world.run(0.2f);
    SceneObject& car = world.playerCar()->sceneObject();
    car.transform().setPosition(piecesOf(world, c.zone).front() + glm::vec3{0.0f, 0.3f, 0.0f});
    world.run(0.2f);
    const float from = headingOf(car);
    world.run(1.0f);
    EXPECT_NEAR(turned(from, headingOf(car)), c.degreesPerSecond, 1.0f);
    if (c.zone == std::string("RightCurveZone")) {
      EXPECT_TRUE(arcade::RotateVechileSteeringRight::SteeringRotate) << "its flag is raised all the same";
    }
    race::SwitchController::isAIControlEnabled = false;
  }
}

// The same roll towards the push zone's middle along +z, with the zone and without it: the car
// crossing the zone comes out about 2 m/s faster.
float speedAfterRollingThrough(bool zoneOn) {
  CityRaceWorld world("GamePlay3");
  world.run(0.2f);
  SceneObject* zone = world.engine.find("PushZone");
  if (zone == nullptr) return 0.0f;
  zone->setActive(zoneOn);
  SceneObject& car = world.playerCar()->sceneObject();
  auto* body = car.getComponent<physics::Rigidbody>();
  car.transform().setPosition(zone->transform().position() + glm::vec3{0.0f, 0.3f, -6.0f});
  car.transform().setRotation(glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
  body->setVelocity({0.0f, 0.0f, 10.0f});
  world.run(0.8f);
  return body->velocity().z;
}

TEST(CityArcadeZones, ThePushZoneSpeedsACarUpAlongZ) {
  const float pushed = speedAfterRollingThrough(true);
  const float rolled = speedAfterRollingThrough(false);
  EXPECT_NEAR(pushed - rolled, 2.0f, 0.5f) << "pushed " << pushed << " m/s, rolled " << rolled << " m/s";
}

}  // namespace
}  // namespace cityracetest
