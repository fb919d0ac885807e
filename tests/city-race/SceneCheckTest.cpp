// Every race scene, built from its shipped track file: what the placed behaviours look up by name,
// child index and tag is there, the grid starts four players, and the garage's car, driven by the
// AI from the grid, counts its laps only past the checkpoint and finishes the race into the results.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CityRaceWorld.h"
#include "arcade/spawner/TrafficVehicleController.h"
#include "platform/kit/CarController.h"
#include "platform/kit/TrackData.h"
#include "content/city-race/CityRaceScene.h"
#include "platform/console/ObjectPath.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Camera.h"
#include "race/CountdownController.h"
#include "race/GameController.h"
#include "race/laps/LapBlockManager.h"
#include "race/laps/LapCheckmanager.h"
#include "race/laps/LapController.h"
#include "race/scenery/BrigdeCollider.h"
#include "race/scenery/DesertClone.h"

namespace cityracetest {
namespace {

using engine::SceneObject;

struct RaceScene {
  const char* name;
  bool desert;
};

// The track's name in the test list, not the struct's bytes.
void PrintTo(const RaceScene& scene, std::ostream* out) { *out << scene.name; }

const std::vector<RaceScene>& raceScenes() {
  static const std::vector<RaceScene> scenes{
      {"GamePlay", false},  {"GamePlay2", false}, {"GamePlay3", false}, {"GamePlay4", false}, {"GamePlay5", false},
      {"GamePlay6", false}, {"GamePlay7", false}, {"GamePlay8", false}, {"Desert0", true},    {"NewYork", false}};
  return scenes;
}

bool trackHasABridge(const char* scene) {
  return kit::loadTrack(cityrace::cityTrackFile(scene)).places.bridge.has_value();
}

template <typename T>
bool has(const SceneObject& object) {
  return object.getComponent<T>() != nullptr;
}

struct Lookup {
  const char* path;
  const char* what;
  std::function<bool(const SceneObject&)> holds;
};

// What the lap, countdown, HUD, spawner and pause behaviours find by name and index.
const std::vector<Lookup>& lookups() {
  static const std::vector<Lookup> table{
      {"GameController", "the race controller", has<race::GameController>},
      {"CarSpawner", "the car spawner", has<arcade::TrafficVehicleController>},
      {"Canvas/#0", "the intro panel", [](const SceneObject& o) { return o.activeSelf(); }},
      {"Canvas/#4", "the heads-up display, hidden until the release", [](const SceneObject& o) { return !o.activeSelf(); }},
      {"Canvas/#4/RaceInfo/LapCountText", "the lap count", [](const SceneObject&) { return true; }},
      {"Canvas/#4/PowerReel", "the power reel, hidden", [](const SceneObject& o) { return !o.activeSelf(); }},
      {"OverlayCanvas/#0", "the countdown", has<race::CountdownController>},
      {"OverlayCanvas", "the start sound", has<engine::AudioSource>},
      {"DriftStatisticsCanvas/#1", "the end-of-race panel", [](const SceneObject& o) { return !o.activeSelf(); }},
      {"MainCamera_Back", "the race camera with the only listener",
       [](const SceneObject& o) { return has<engine::Camera>(o) && has<engine::AudioListener>(o); }},
      {"Bat_Traffic/#0", "the marshal", [](const SceneObject&) { return true; }},
      {"Controller", "the oil spills' parent", [](const SceneObject& o) { return o.transform().parent() == nullptr; }},
  };
  return table;
}

SceneObject* at(CityRaceWorld& world, const std::string& path) { return console::findByPath(world.engine, path); }

TEST(CityRaceScene, EveryRaceSceneHoldsWhatItsBehavioursFindAndStartsFourPlayers) {
  for (const RaceScene& scene : raceScenes()) {
    SCOPED_TRACE(scene.name);
    CityRaceWorld world(scene.name);
    for (const Lookup& lookup : lookups()) {
      const SceneObject* found = at(world, lookup.path);
      ASSERT_NE(found, nullptr) << lookup.path << " (" << lookup.what << ")";
      EXPECT_TRUE(lookup.holds(*found)) << lookup.path << " (" << lookup.what << ")";
    }
    const SceneObject* line = world.engine.find("LapCollider");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(has<race::LapController>(*line));
    EXPECT_NE(world.engine.findObjectOfType<race::LapCheckmanager>(), nullptr);
    EXPECT_EQ(world.engine.findObjectsOfType<race::LapBlockManager>().size(), 2u);

    // The spawner's car is the race's player car: the garage's template, on the first start.
    const auto* spawner = world.engine.findObjectOfType<arcade::TrafficVehicleController>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_GE(spawner->SpawnPoint.size(), 4u) << "a start for each player of a room race";
    ASSERT_TRUE(spawner->vehicle);
    EXPECT_EQ(spawner->vehicle->name(), "Jeep(Clone)");
    ASSERT_NE(world.playerCar(), nullptr);
    EXPECT_EQ(&world.playerCar()->sceneObject(), spawner->vehicle.get());
    EXPECT_EQ(race::GameController::AllCars().size(), 1u);
    EXPECT_EQ(spawner->vehicle->tag(), "Collider");
    EXPECT_FALSE(world.engine.findObjectsWithTag("Player").empty());
    EXPECT_FALSE(world.engine.findObjectsWithTag("Ground").empty());

    const std::vector<SceneObject*> bridges = world.engine.findObjectsWithTag("BridgeOpen");
    EXPECT_EQ(bridges.size(), trackHasABridge(scene.name) ? 1u : 0u);
    if (!bridges.empty()) {
      EXPECT_TRUE(has<race::BrigdeCollider>(*bridges.front()));
    }
    EXPECT_EQ(world.engine.findObjectOfType<race::DesertClone>() != nullptr, scene.desert);
  }
}

// The line counts a lap only once the checkpoint was passed since the last count, and the first
// crossing from the grid counts nothing.
// One test per track, so the tracks' races run side by side.
class CityRaceLaps : public ::testing::TestWithParam<RaceScene> {};

TEST_P(CityRaceLaps, TheAiDrivesTheGaragesCarThroughThreeLapsAndTheResultsFollow) {
  CityRaceWorld world(GetParam().name);
  ASSERT_TRUE(world.runUntil([] { return race::GameController::RaceIsStarted(); }, 30.0f));
  for (int lap = 1; lap <= 3; ++lap) {
    bool checkpointFirst = false;
    const double from = world.engine.time().time();
    const bool counted = world.runUntil(
        [&] {
          checkpointFirst = checkpointFirst || race::LapCheckmanager::IsLapCompleted;
          return race::LapController::LapCounter >= lap;
        },
        150.0f);
    ASSERT_TRUE(counted) << "lap " << lap << ": " << world.whereIsTheCar();
    EXPECT_EQ(race::LapController::LapCounter, lap);
    EXPECT_TRUE(checkpointFirst) << "lap " << lap << " counted without the checkpoint";
    const double seconds = world.engine.time().time() - from;
    // The first lap starts from the grid behind the line.
    if (lap > 1) {
      EXPECT_GT(seconds, 30.0) << "lap " << lap;
      EXPECT_LT(seconds, 100.0) << "lap " << lap;
    }
  }
  EXPECT_TRUE(world.runUntil([&world] { return world.activeScene() == "LeaderBoard"; }, 15.0f));
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, CityRaceLaps, ::testing::ValuesIn(raceScenes()),
                         [](const ::testing::TestParamInfo<RaceScene>& track) { return std::string(track.param.name); });

}  // namespace
}  // namespace cityracetest
