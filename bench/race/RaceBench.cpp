// A full race of 8 cars (the player's car driven by the AI and 7 rivals), headless on one thread,
// frames of 1/60 s, timed in CPU seconds. The last line is
//   sim_seconds_per_second=<x> ms_per_frame=<y> cars=8 laps=3
#include <ctime>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "content/kit-cars/CarTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DataError.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/KitRace.h"
#include "platform/kit/KitRaceSetup.h"
#include "platform/kit/RaceEntity.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Times a full 3-lap race of 8 AI-driven cars, headless, in 1/60 s frames."};
  std::string assets = RACING_ASSETS_DIR;
  std::string trackName = "harbour-loop";
  unsigned seed = 1;
  double limit = 900.0;
  bool verbose = false;
  app.add_option("--assets", assets, "the assets folder")->capture_default_str();
  app.add_option("--track", trackName, "a track of assets/tracks, without .json")->capture_default_str();
  app.add_option("--seed", seed, "random seed of the race")->capture_default_str();
  app.add_option("--limit", limit, "simulated seconds before the race counts as failed")->capture_default_str();
  app.add_flag("--verbose", verbose, "print the positions once per simulated 10 s");
  CLI11_PARSE(app, argc, argv);

  constexpr int kCars = 8;
  constexpr int kLaps = 3;
  constexpr float kFrame = 1.0f / 60.0f;
  try {
    engine::Engine engine(engine::EngineOptions{seed, {}, "bench", false});
    physics::PhysicsWorld world(engine);
    const kit::TrackData track = kit::loadTrack(assets + "/tracks/" + trackName + ".json");
    const auto templates = kitcars::loadCarTemplates(engine, assets + "/cars");
    kit::DrivingOptions::aiDrivesPlayerCar = true;
    kit::KitRaceOptions options;
    options.rivals = kCars - 1;
    options.laps = kLaps;
    kit::KitRaceSetup setup = kit::setUpKitRace(engine, track, templates, options);

    const double started = cpuSeconds();
    long frames = 0;
    double nextReport = 10.0;
    while (!setup.race->allFinished() && engine.time().time() < limit) {
      engine.step(kFrame);
      ++frames;
      if (verbose && engine.time().time() >= nextReport) {
        nextReport += 10.0;
        std::cout << "t=" << static_cast<int>(engine.time().time());
        for (const kit::CarController* car : setup.entity->order()) {
          if (car == nullptr) continue;
          std::cout << " " << car->playerName << ":" << car->positioning().lapsCompleted() << "/"
                    << static_cast<int>(car->speedKmh());
        }
        std::cout << "\n";
      }
    }
    const double cpu = cpuSeconds() - started;
    const double simulated = engine.time().time();
    if (!setup.race->allFinished()) {
      std::cerr << "racing-bench-race: the race did not finish within " << limit << " simulated seconds\n";
      return 1;
    }
    if (verbose) {
      for (const kit::CarController* car : setup.entity->order()) {
        if (car == nullptr) continue;
        const kit::AiDriver* ai = car->sceneObject().getComponent<kit::AiDriver>();
        std::cout << car->playerName << " position " << car->positioning().racePosition() << " resets "
                  << (ai != nullptr ? ai->resets() : 0) << "\n";
      }
    }
    std::cout << "race of " << simulated << " simulated s in " << frames << " frames, " << cpu << " CPU s\n";
    std::cout << "sim_seconds_per_second=" << simulated / cpu << " ms_per_frame=" << cpu * 1000.0 / static_cast<double>(frames)
              << " cars=" << kCars << " laps=" << kLaps << "\n";
    return 0;
  } catch (const kit::DataError& error) {
    std::cerr << "racing-bench-race: " << error.what() << "\n";
    return 2;
  }
}
