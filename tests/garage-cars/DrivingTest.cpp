// The garage cars on the kit's real wheels: each one, driven by the AI, finishes a lap of both kit
// circuits without being reset, the quick ones clearly sooner; on a straight road they accelerate
// and top out differently, in the order their makes promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "GarageCarsWorld.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/KitRace.h"
#include "platform/kit/KitRaceSetup.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/TrackData.h"
#include "platform/physics/MeshCollider.h"
#include "race/scenery/BodyTilt.h"

namespace garagecarstest {
namespace {

struct Lap {
  bool finished = false;
  float seconds = 0.0f;
  int resets = 0;
};

Lap lapOf(const std::string& car, const std::string& track) {
  World world;
  kit::DrivingOptions::aiDrivesPlayerCar = true;
  kit::KitRaceOptions options;
  options.rivals = 0;
  options.laps = 1;
  const kit::TrackData data = kit::loadTrack(kit::assetFolder() / "tracks" / (track + ".json"));
  kit::KitRaceSetup setup = kit::setUpKitRace(world.engine, data, {&world.carTemplate(car)}, options);
  kit::DrivingOptions::aiDrivesPlayerCar = false;
  constexpr float limit = 150.0f;
  while (!setup.race->allFinished() && world.engine.time().time() < limit) world.run(kFrame);
  Lap lap;
  lap.finished = setup.race->allFinished();
  lap.seconds = static_cast<float>(world.engine.time().time()) - options.startDelay;
  if (const auto* driver = setup.player->sceneObject().getComponent<kit::AiDriver>()) lap.resets = driver->resets();
  return lap;
}

TEST(GarageCarsDriving, EachFinishesALapOfBothKitCircuitsWithTheAiAtTheWheel) {
  for (const char* track : {"harbour-loop", "quarry-esses"}) {
    std::map<std::string, Lap> laps;
    for (const std::string& car : garagecars::garageCarNames()) {
      laps[car] = lapOf(car, track);
      EXPECT_TRUE(laps[car].finished) << car << " on " << track;
      EXPECT_EQ(laps[car].resets, 0) << car << " on " << track;
    }
    // The sports car and the three-wheeler lap seconds quicker than the others: the gap a player
    // notices between picking a fast car and a heavy one.
    for (const char* quick : {"Lambo", "Slingshot"}) {
      for (const char* slow : {"Jeep", "Suv", "Ford", "Cor"}) {
        EXPECT_LT(laps[quick].seconds + 2.0f, laps[slow].seconds) << quick << " against " << slow << " on " << track;
      }
    }
  }
}

struct StraightRun {
  float toHundred = -1.0f;  // seconds from rest to 100 km/h
  float topSpeed = 0.0f;    // km/h after the run
};

// Full throttle on a long flat road from rest.
StraightRun straightRun(const std::string& name, float seconds) {
  World world;
  addFlatRoad(world);
  engine::SceneObject& object =
      world.engine.instantiate(world.carTemplate(name), {0.0f, 0.3f, -2500.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto& car = *object.getComponent<kit::CarController>();
  world.run(1.0f);
  StraightRun run;
  for (float t = 0.0f; t < seconds; t += kFrame) {
    car.updateControls(0.0f, 1.0f, false);
    world.run(kFrame);
    if (run.toHundred < 0.0f && car.speedKmh() >= 100.0f) run.toHundred = t;
  }
  run.topSpeed = car.speedKmh();
  return run;
}

TEST(GarageCarsDriving, AccelerateAndTopOutEachInItsOwnWay) {
  std::map<std::string, StraightRun> runs;
  for (const std::string& car : garagecars::garageCarNames()) {
    runs[car] = straightRun(car, 40.0f);
    EXPECT_GT(runs[car].toHundred, 0.0f) << car << " never reached 100 km/h";
  }
  // Fastest first, each clearly apart: the sports car, the light three-wheeler, the small hatch,
  // then the heavy ones, the off-roader geared for climbing last.
  const char* byTopSpeed[] = {"Lambo", "Slingshot", "Cor", "Suv", "Ford", "Jeep"};
  for (std::size_t i = 1; i < std::size(byTopSpeed); ++i) {
    EXPECT_GT(runs[byTopSpeed[i - 1]].topSpeed, runs[byTopSpeed[i]].topSpeed + 5.0f)
        << byTopSpeed[i - 1] << " against " << byTopSpeed[i];
  }
  // The sports car gets away quickest, then the three-wheeler; the others take longer.
  EXPECT_LT(runs["Lambo"].toHundred, runs["Slingshot"].toHundred);
  for (const char* slower : {"Jeep", "Suv", "Ford", "Cor"}) {
    EXPECT_LT(runs["Slingshot"].toHundred, runs[slower].toHundred) << slower;
  }
  // The garage's figures rank the cars as the road does, wherever the road tells them clearly apart.
  for (const std::string& a : garagecars::garageCarNames()) {
    for (const std::string& b : garagecars::garageCarNames()) {
      const garagecars::CarFigures figuresA = dataOf(a).figures, figuresB = dataOf(b).figures;
      if (runs[a].topSpeed > runs[b].topSpeed + 5.0f) {
        EXPECT_GT(figuresA.speed, figuresB.speed) << a << " against " << b;
      }
      if (runs[a].toHundred + 0.3f < runs[b].toHundred) {
        EXPECT_GT(figuresA.acceleration, figuresB.acceleration) << a << " against " << b;
      }
    }
  }
}

// A car's drawn body rolls with its slide in a turn, within the roll's limit, and sits level on a straight.
TEST(GarageCarsDriving, TheBodyRollsInATurn) {
  for (const std::string& name : garagecars::garageCarNames()) {
    SCOPED_TRACE(name);
    World world;
    addFlatRoad(world);
    engine::SceneObject& object = world.engine.instantiate(world.carTemplate(name), {0.0f, 0.3f, 0.0f},
                                                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto& car = *object.getComponent<kit::CarController>();
    const auto* roll = object.getComponent<race::BodyTilt>();
    ASSERT_NE(roll, nullptr);
    ASSERT_EQ(roll->Body.get(), object.transform().find("Look")) << "the clone's own body rolls";
    for (float t = 0.0f; t < 4.0f; t += kFrame) {
      car.updateControls(0.0f, 1.0f, false);
      world.run(kFrame);
    }
    EXPECT_NEAR(roll->Angle, 0.0f, 1.0f) << "level on the straight";
    float most = 0.0f;
    for (float t = 0.0f; t < 2.0f; t += kFrame) {
      car.updateControls(1.0f, 1.0f, false);
      world.run(kFrame);
      most = std::max(most, std::fabs(roll->Angle));
    }
    EXPECT_GT(most, 0.05f) << "the roll follows the slide, small while the tyres grip";
    EXPECT_LE(most, roll->MaxAngle + 1e-3f);
  }
}

}  // namespace
}  // namespace garagecarstest
