// A full single-player city race as the game opens it: the garage's car (the AI at the wheel), the
// track's traffic, pedestrians, coins and prize boxes live, each power the reel deals used at once; headless on one thread, frames of 1/60 s,
// timed in CPU seconds from the scene load to the third lap (intro and countdown included). Prints
// the peak resident memory, then, last,
//   sim_seconds_per_second=<x> ms_per_frame=<y> track=<name> laps=3 traffic=<n>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <string>

// GCC 12 reports a false null dereference inside CLI11's string helpers at -O2.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "content/cars/GarageCars.h"
#include "content/city-race/CityRaceScene.h"
#include "content/city-race/arcade/ArcadeCommands.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "foundation/SceneObjectNames.h"
#include "menus/garage/CarSelectionController.h"
#include "platform/engine/Engine.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/laps/LapController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double peakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The garage's choice as the garage scene leaves it, the car driven by the AI ("Automatic").
void chooseCar(engine::Engine& engine, const std::string& car) {
  namespace keys = foundation::keys;
  using menus::CarSelectionController;
  engine::PreferenceStore& prefs = engine.preferences();
  prefs.setString(keys::Singleplayer, keys::singlePlayerMode);
  prefs.setString(keys::SelectedToggle, keys::controlAutomatic);
  CarSelectionController::SelectedVechile = car;
  const auto names = garagecars::garageCarNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == car) CarSelectionController::numberNames[car] = static_cast<int>(i);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Times a full 3-lap single-player city race with the AI at the wheel, headless, in 1/60 s frames."};
  std::string scene = "GamePlay";
  std::string car = "Jeep";
  unsigned seed = 1;
  double limit = 900.0;
  app.add_option("--scene", scene, "the race scene (its track file is assets/city-tracks/<scene>.json)")
      ->capture_default_str();
  app.add_option("--car", car, "a garage car")->capture_default_str();
  app.add_option("--seed", seed, "random seed of the race")->capture_default_str();
  app.add_option("--limit", limit, "simulated seconds before the race counts as failed")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    engine::Engine engine(engine::EngineOptions{seed, {}, "bench", false});
    physics::PhysicsWorld world(engine);
    kit::KitSettings::get();
    garagecars::registerGarageCarTemplates(kit::assetFolder() / "garage-cars");
    const auto names = garagecars::garageCarNames();
    if (std::find(names.begin(), names.end(), car) == names.end()) {
      std::cerr << "racing-bench-city: no garage car \"" << car << "\"\n";
      return 2;
    }
    chooseCar(engine, car);
    // The race ends by loading the results; the bench stops at the third lap before that.
    engine.scenes().registerScene(1, foundation::scenes::LeaderBoard, [](engine::Scene&) {});
    engine.scenes().registerScene(2, scene, cityrace::cityRaceScene(scene));

    const double started = cpuSeconds();
    engine.scenes().loadScene(scene);
    long frames = 0;
    int powers = 0;
    while (race::LapController::LapCounter < race::LapController::lapsToFinish && engine.time().time() < limit) {
      engine.step(kFrame);
      ++frames;
      if (!cityrace::useDealtPower(engine).empty()) ++powers;
    }
    const double cpu = cpuSeconds() - started;
    const double simulated = engine.time().time();
    if (race::LapController::LapCounter < race::LapController::lapsToFinish) {
      std::cerr << "racing-bench-city: the race did not finish within " << limit << " simulated seconds\n";
      return 1;
    }
    const auto traffic = engine.findObjectsWithTag(foundation::tags::TrafficVehicle).size();
    std::cout << "race of " << simulated << " simulated s in " << frames << " frames, " << cpu << " CPU s\n";
    std::cout << "powers used=" << powers << " coins=" << engine.preferences().getInt(foundation::keys::Score)
              << "\n";
    std::cout << "peak_rss_mb=" << peakResidentMb() << "\n";
    std::cout << "sim_seconds_per_second=" << simulated / cpu
              << " ms_per_frame=" << cpu * 1000.0 / static_cast<double>(frames) << " track=" << scene
              << " laps=" << race::LapController::LapCounter << " traffic=" << traffic << "\n";
    return 0;
  } catch (const kit::DataError& error) {
    std::cerr << "racing-bench-city: " << error.what() << "\n";
    return 2;
  }
}
