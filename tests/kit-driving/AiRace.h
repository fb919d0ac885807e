#pragma once
// A kit race on a track with every car (the player's too) driven by the kit's AI driver, run frame
// by frame in a physics-only world; it watches how far any car strays from the centre line.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "KitFixture.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/KitRace.h"
#include "platform/kit/KitRaceSetup.h"

namespace kittest {

struct Race {
  Race(unsigned seed, kit::TrackData track, int rivals, int laps) : world(seed), data(std::move(track)) {
    kit::DrivingOptions::aiDrivesPlayerCar = true;
    kit::KitRaceOptions options;
    options.rivals = rivals;
    options.laps = laps;
    setup = kit::setUpKitRace(world.engine, data, carTemplates(world.engine), options);
    kit::DrivingOptions::aiDrivesPlayerCar = false;
  }

  // Runs until every car finished or the time is up; afterEachFrame may watch.
  template <class Watch>
  void runToTheEnd(float limit, Watch&& afterEachFrame) {
    while (!setup.race->allFinished() && world.engine.time().time() < limit) {
      world.run(kFrame);
      for (const kit::CarController* car : cars()) widest = std::max(widest, std::fabs(car->positioning().lateral()));
      afterEachFrame();
    }
  }
  void runToTheEnd(float limit) {
    runToTheEnd(limit, [] {});
  }

  std::vector<kit::CarController*> cars() const {
    std::vector<kit::CarController*> live;
    for (const auto& ref : setup.race->cars) {
      if (kit::CarController* car = ref.get()) live.push_back(car);
    }
    return live;
  }

  int resets() const {
    int total = 0;
    for (const kit::CarController* car : cars()) {
      const kit::AiDriver* driver = car->sceneObject().getComponent<kit::AiDriver>();
      total += driver != nullptr ? driver->resets() : 0;
    }
    return total;
  }

  // How far from the centre line a car's centre may be and still be on the track: the road and
  // its kerbs (walls stand at the road's edge).
  float trackEdge() const {
    return data.roadWidth * 0.5f + (data.edges.kind == kit::EdgeKind::Kerbs ? data.edges.kerbWidth : 0.0f);
  }

  World world;
  kit::TrackData data;
  kit::KitRaceSetup setup;
  float widest = 0.0f;
};

}  // namespace kittest
