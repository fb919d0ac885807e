// The arcade as the city race scenes place it: every track carries its prize boxes, coins, reel,
// traffic and pedestrians from its data; weapons and hazards act on a car; the traffic drives its
// loop for a whole race; pedestrians walk their paths; a taken prize box comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "CityRaceWorld.h"
#include "arcade/animation/CharacterMovement.h"
#include "arcade/pickups/DestroyCoin.h"
#include "arcade/pickups/OilSpillManager.h"
#include "arcade/pickups/PrizeboxDestroy.h"
#include "arcade/pickups/Reel.h"
#include "arcade/pickups/Slots.h"
#include "arcade/traffic/AutoModeTaxi.h"
#include "arcade/traffic/SelfDrive.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "content/city-race/arcade/LoopPathMotion.h"
#include "platform/engine/media/Animator.h"
#include "platform/kit/CarController.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/physics/Rigidbody.h"
#include "race/GameController.h"
#include "race/laps/LapController.h"
#include "race/effects/Explosion.h"

namespace cityracetest {
namespace {

using engine::SceneObject;
using engine::Transform;

struct ArcadeScene {
  const char* name;
  bool desert;
};

// The track's name in the test list, not the struct's bytes.
void PrintTo(const ArcadeScene& scene, std::ostream* out) { *out << scene.name; }

const std::vector<ArcadeScene>& arcadeScenes() {
  static const std::vector<ArcadeScene> scenes{
      {"GamePlay", false},  {"GamePlay2", false}, {"GamePlay3", false}, {"GamePlay4", false}, {"GamePlay5", false},
      {"GamePlay6", false}, {"GamePlay7", false}, {"GamePlay8", false}, {"Desert0", true},    {"NewYork", false}};
  return scenes;
}

int childrenOf(CityRaceWorld& world, const char* placesName) {
  int count = 0;
  for (const Transform* group : world.engine.find(placesName)->transform().children()) {
    count += group->childCount() > 0 ? group->childCount() : 1;
  }
  return count;
}

// The shortest way from a point to a path of straight pieces.
float distanceToPath(glm::vec3 point, const Transform& path) {
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i + 1 < path.childCount(); ++i) {
    const glm::vec3 a = path.child(i)->position();
    const glm::vec3 b = path.child(i + 1)->position();
    const float t = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::distance(point, a + t * (b - a)));
  }
  return nearest;
}

TEST(CityArcade, EveryTrackCarriesItsPickupsReelTrafficAndPedestriansFromItsData) {
  for (const ArcadeScene& scene : arcadeScenes()) {
    SCOPED_TRACE(scene.name);
    CityRaceWorld world(scene.name);
    engine::Engine& engine = world.engine;
    EXPECT_EQ(static_cast<int>(engine.findObjectsOfType<arcade::PrizeboxDestroy>().size()), childrenOf(world, "PrizeBoxes"));
    EXPECT_EQ(static_cast<int>(engine.findObjectsOfType<arcade::DestroyCoin>().size()), childrenOf(world, "CoinLines"));
    for (const auto* box : engine.findObjectsOfType<arcade::PrizeboxDestroy>()) EXPECT_TRUE(box->PowerReel);

    const auto* slots = engine.findObjectOfType<arcade::Slots>(true);
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->sceneObject().name(), "PowerReel");
    EXPECT_EQ(slots->reel.size(), 3u);

    const auto* timetable = engine.findObjectOfType<arcade::AutoModeTaxi>();
    ASSERT_NE(timetable, nullptr);
    for (const auto* car : {&timetable->PoliceAnimation, &timetable->TaxiAnimation, &timetable->PoliceAnimationForward,
                            &timetable->TaxiAnimationForward}) {
      ASSERT_TRUE(*car);
      EXPECT_NE((*car)->getComponent<cityrace::LoopPathMotion>(), nullptr);
      for (const char* wheel : {"fl_wheel", "fr_wheel", "bl_wheel", "br_wheel"}) {
        EXPECT_NE((*car)->transform().find(wheel), nullptr) << wheel;
      }
    }
    // The desert's own walkers use its paths.
    const std::size_t paths = static_cast<std::size_t>(engine.find("PedestrianPaths")->transform().childCount());
    EXPECT_EQ(timetable->spwanPoints.size(), scene.desert ? 0u : paths);
    EXPECT_EQ(timetable->HumanBodyTemplate.size(), scene.desert ? 0u : 4u);

    const auto* selfDrive = engine.findObjectOfType<arcade::SelfDrive>();
    ASSERT_NE(selfDrive, nullptr);
    EXPECT_GT(selfDrive->nodeCount(), 2);
  }
}

// Every second of a whole race the traffic is sampled: the path-animated cars that are out go on
// round their loop, and the self-driving car keeps reaching waypoints and laps its loop.
// One test per track, so the tracks' races run side by side.
class CityTraffic : public ::testing::TestWithParam<ArcadeScene> {};

TEST_P(CityTraffic, DrivesItsLoopForAWholeRaceWithoutGettingStuck) {
  CityRaceWorld world(GetParam().name);
  const auto* selfDrive = world.engine.findObjectOfType<arcade::SelfDrive>();
  ASSERT_NE(selfDrive, nullptr);
  int waypointsReached = 0;
  int lastNode = selfDrive->currentNodeIndex();
  double lastReached = world.engine.time().time();
  double longestWait = 0.0;
  const bool finished = world.runUntil(
      [&] {
        if (selfDrive->currentNodeIndex() != lastNode) {
          lastNode = selfDrive->currentNodeIndex();
          ++waypointsReached;
          lastReached = world.engine.time().time();
        }
        longestWait = std::max(longestWait, world.engine.time().time() - lastReached);
        return race::LapController::LapCounter >= 3;
      },
      400.0f);
  ASSERT_TRUE(finished) << world.whereIsTheCar();
  EXPECT_GE(waypointsReached, selfDrive->nodeCount()) << "the self-driving car did not lap its loop";
  // Reversing out of a corner it ran into takes a while; stuck is half a minute without a waypoint.
  EXPECT_LT(longestWait, 30.0) << "the self-driving car was stuck between waypoints";
  EXPECT_FALSE(selfDrive->isReversing());

  // The path cars drive at their speed from the moment the timetable lets each out.
  const auto* timetable = world.engine.findObjectOfType<arcade::AutoModeTaxi>();
  const double racing = world.engine.time().time();
  constexpr double letOutAt[] = {13, 23, 48, 73, 96, 121, 136, 151, 171, 186};
  int out = 0;
  for (std::size_t entry = 0; entry < timetable->Clone.size(); ++entry) {
    const engine::Ref<SceneObject>& car = timetable->Clone[entry];
    ASSERT_TRUE(car);
    EXPECT_EQ(car->activeSelf(), letOutAt[entry] < racing) << "entry " << entry;
    if (!car->activeSelf()) continue;
    ++out;
    const auto* motion = car->getComponent<cityrace::LoopPathMotion>();
    ASSERT_NE(motion, nullptr);
    const double outFor = racing - letOutAt[std::min(entry, std::size_t{entry == 2 ? 1u : entry})];
    EXPECT_GT(motion->travelled(), 0.95 * motion->speed * (outFor - 1.0)) << "entry " << entry;
  }
  EXPECT_GE(out, 3) << "the first wave's cars are out within the race";
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, CityTraffic, ::testing::ValuesIn(arcadeScenes()),
                         [](const ::testing::TestParamInfo<ArcadeScene>& track) { return std::string(track.param.name); });

// Each walker of a wave sets out at its path's first point and stays on the path while it walks,
// until it is removed.
TEST(CityArcade, PedestriansWalkTheirPaths) {
  CityRaceWorld world("GamePlay3");
  world.run(5.1f);
  const std::vector<arcade::CharacterMovement*> walkers = world.engine.findObjectsOfType<arcade::CharacterMovement>();
  const Transform& paths = world.engine.find("PedestrianPaths")->transform();
  ASSERT_EQ(walkers.size(), static_cast<std::size_t>(paths.childCount()));
  // Walker i sets out from spawn point i, at the start of path i.
  std::vector<engine::Ref<SceneObject>> walking(walkers.size());
  for (arcade::CharacterMovement* walker : walkers) {
    const std::string spawn = walker->transform().parent()->sceneObject().name();
    walking.at(std::stoul(spawn.substr(spawn.find(' ') + 1))) = walker->sceneObject();
  }
  for (int second = 0; second < 38; ++second) {
    world.run(1.0f);
    for (std::size_t i = 0; i < walking.size(); ++i) {
      ASSERT_TRUE(walking[i]) << "walker " << i << " went too soon, at " << second << " s";
      const Transform& path = *paths.child(static_cast<int>(i));
      EXPECT_LT(distanceToPath(walking[i]->transform().position(), path), 0.1f) << "walker " << i << " at " << second << " s";
    }
  }
  // Near its lifetime's end the walker has covered most of its path and is close to its end.
  for (std::size_t i = 0; i < walking.size(); ++i) {
    const Transform& path = *paths.child(static_cast<int>(i));
    const glm::vec3 end = path.child(path.childCount() - 1)->position();
    EXPECT_LT(glm::distance(walking[i]->transform().position(), end), 5.0f) << "walker " << i;
  }
  world.run(3.0f);
  for (const engine::Ref<SceneObject>& walker : walking) EXPECT_FALSE(walker);
}

// A second car, placed by the test, to be struck.
struct Target {
  SceneObject* car;
  physics::Rigidbody* body;
};

Target targetCar(CityRaceWorld& world, glm::vec3 at, glm::quat facing, glm::vec3 velocity) {
  SceneObject& car = world.engine.instantiate(*kit::TemplateLibrary::find("Ford"), at, facing);
  auto* body = car.getComponent<physics::Rigidbody>();
  body->setVelocity(velocity);
  return {&car, body};
}

arcade::PlayerWeapon& playerWeapon(CityRaceWorld& world) {
  return *world.playerCar()->getComponent<arcade::PlayerWeapon>();
}

TEST(CityArcade, AMissileStopsTheCarItHits) {
  CityRaceWorld world("GamePlay3");
  world.run(1.0f);  // the player's car waits on the grid
  const Transform& player = world.playerCar()->transform();
  const Target target = targetCar(world, player.position() + player.forward() * 30.0f + glm::vec3{0.0f, 0.3f, 0.0f},
                                  player.rotation(), player.forward() * 15.0f);
  world.run(0.1f);
  const float before = glm::length(target.body->velocity());
  ASSERT_GT(before, 10.0f);
  playerWeapon(world).OnMissileClik();
  ASSERT_TRUE(world.runUntil([&] { return world.engine.find("MissileExplosion(Clone)") != nullptr; }, 2.0f))
      << "the missile exploded nowhere";
  EXPECT_NE(world.engine.find(raceeffects::Explosion::blastName), nullptr) << "the explosion showed no blast";
  // Left crawling along the missile's heading (2 m/s), whatever its speed was.
  EXPECT_LT(glm::length(target.body->velocity()), 4.0f) << "from " << before << " m/s";
  EXPECT_EQ(arcade::PlayerWeapon::NoOfMissile, 3);
}

float yawOf(const SceneObject& car) { return glm::degrees(glm::eulerAngles(car.transform().rotation()).y); }

// The spill and the bolt stay on the road behind the car that drops them; a car driven onto each
// is spun by the spill for half a second, and jolted by the bolt, its body settling back.
TEST(CityArcade, AnOilSpillSpinsACarAndTheLightningBoltStrikesOne) {
  CityRaceWorld world("GamePlay3");
  world.run(1.0f);
  arcade::PlayerWeapon& weapon = playerWeapon(world);
  weapon.oilSpillPower();
  const auto* spill = world.engine.findObjectOfType<arcade::OilSpillManager>();
  ASSERT_NE(spill, nullptr);
  world.run(1.0f);  // the dropping car's own touch of its spill is over
  ASSERT_FALSE(spill->OilBool);
  const glm::vec3 onTheSpill = spill->transform().position() + glm::vec3{0.0f, 0.5f, 0.0f};
  // Turned across the road, where the spin is strongest.
  const Target spun = targetCar(world, onTheSpill - glm::vec3{6.0f, 0.0f, 0.0f},
                                glm::angleAxis(glm::radians(90.0f), glm::vec3{0.0f, 1.0f, 0.0f}), {8.0f, 0.0f, 0.0f});
  const float yawBefore = yawOf(*spun.car);
  ASSERT_TRUE(world.runUntil([&] { return spill->OilBool; }, 2.0f)) << "the car never reached the spill";
  world.run(0.5f);
  EXPECT_GT(std::fabs(yawOf(*spun.car) - yawBefore), 20.0f);
  EXPECT_FALSE(spill->OilBool) << "the spin lasts half a second";
  spun.car->setActive(false);

  world.run(3.0f);  // every power ends with the first to end
  weapon.LightBolt();
  const SceneObject& bolt = *weapon.LightBoltObj;
  ASSERT_TRUE(bolt.activeInHierarchy());
  const Target struck = targetCar(world, bolt.transform().position() + glm::vec3{0.0f, 0.5f, -6.0f},
                                  glm::quat{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 8.0f});
  auto* animator = struck.car->getComponent<engine::Animator>();
  const Transform& look = *struck.car->transform().find("Look");
  const glm::vec3 rest = look.localPosition();
  ASSERT_TRUE(world.runUntil([&] { return animator->enabled(); }, 2.0f)) << "the bolt struck nothing";
  float highest = 0.0f;
  world.runUntil([&] {
    highest = std::max(highest, look.localPosition().y - rest.y);
    return !animator->enabled();
  }, 1.0f);
  EXPECT_GT(highest, 0.2f) << "the strike did not show";
  EXPECT_FALSE(animator->enabled());
  EXPECT_LT(glm::distance(look.localPosition(), rest), 0.01f) << "the body did not settle back";
}

TEST(CityArcade, ATakenPrizeBoxShowsTheReelAndComesBackLater) {
  CityRaceWorld world("GamePlay3");
  world.run(1.0f);
  auto* trigger = world.engine.findObjectOfType<arcade::PrizeboxDestroy>();
  ASSERT_NE(trigger, nullptr);
  SceneObject& box = trigger->transform().parent()->sceneObject();
  const SceneObject& reel = world.engine.findObjectOfType<arcade::Slots>(true)->sceneObject();
  ASSERT_FALSE(reel.activeSelf());
  const glm::vec3 rest = box.transform().localPosition();
  const Target taker = targetCar(world, trigger->transform().position(), glm::quat{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
  world.run(0.5f);
  EXPECT_FALSE(box.activeSelf());
  EXPECT_TRUE(reel.activeSelf()) << "the reel is shown (the HUD itself shows from the start on)";
  taker.car->setActive(false);  // gone on round the lap
  world.run(11.0f);
  EXPECT_TRUE(box.activeSelf());
  EXPECT_LT(glm::distance(box.transform().localPosition(), rest), 0.01f);
}

}  // namespace
}  // namespace cityracetest
