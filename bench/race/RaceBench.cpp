// A full race of 8 cars in the game's kit race scene (the player's car driven by the AI and 7
// rivals), headless on one thread, frames of 1/60 s, timed in CPU seconds from the hand-over to the
// last car's finish (loading, intro and countdown included). The last line is
//   sim_seconds_per_second=<x> ms_per_frame=<y> cars=8 laps=3
#include <ctime>
#include <iostream>
#include <string>

// GCC 12 reports a false null dereference inside CLI11's string helpers at -O2.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "content/kit-race/KitRaceScenes.h"
#include "platform/engine/Engine.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/RaceEntity.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/GameController.h"
#include "race/RaceSetup.h"

namespace {

constexpr int kCars = 8;
constexpr float kFrame = 1.0f / 60.0f;

// Processor time summed over all threads of the process. Time spent blocked or waiting to be
// scheduled is not counted, so other load on the machine disturbs it less than a wall clock.
double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Every car of the race has finished (false before the race is set up).
bool everyCarFinished() {
  const auto cars = race::GameController::AllCars();
  if (cars.empty()) return false;
  for (const auto& ref : cars) {
    const kit::CarController* car = ref.get();
    // An entry that resolves to null is passed over, so a car that no longer exists cannot keep
    // the race from ending.
    if (car != nullptr && !car->positioning().isFinished()) return false;
  }
  return true;
}

// Writes one line of name:laps/speed entries in race order, such as "t=10 Name:1/142". Time and
// speed are cut to whole numbers. Without a race entity the line holds the time alone.
void printPositions(double time) {
  std::cout << "t=" << static_cast<int>(time);
  if (race::GameController::RaceEntity) {
    for (const kit::CarController* car : race::GameController::RaceEntity->order()) {
      if (car == nullptr) continue;
      std::cout << " " << car->playerName << ":" << car->positioning().lapsCompleted() << "/"
                << static_cast<int>(car->speedKmh());
    }
  }
  std::cout << "\n";
}

void printResets() {
  for (const auto& ref : race::GameController::AllCars()) {
    const kit::CarController* car = ref.get();
    if (car == nullptr) continue;
    // A car may have no AI driver, in which case it is listed with 0 resets.
    const kit::AiDriver* driver = car->sceneObject().getComponent<kit::AiDriver>();
    std::cout << car->playerName << " position " << car->positioning().racePosition() << " resets "
              << (driver != nullptr ? driver->resets() : 0) << "\n";
  }
}

}  // namespace

// Exit codes: 0 for a complete race, 1 when it ran past the limit or had the wrong number of cars,
// 2 when the race was refused or its data raised an error. Bad options leave earlier, with the
// parser's own code.
int main(int argc, char** argv) {
  CLI::App app{"Times a full 3-lap race of 8 AI-driven cars in the kit race scene, headless, in 1/60 s frames."};
  std::string track = "HarbourLoop";
  unsigned seed = 1;
  double limit = 900.0;
  bool verbose = false;
  app.add_option("--track", track, "a track preset's object name (race-setup list shows them)")->capture_default_str();
  app.add_option("--seed", seed, "random seed of the race")->capture_default_str();
  app.add_option("--limit", limit, "simulated seconds before the race counts as failed")->capture_default_str();
  app.add_flag("--verbose", verbose, "print the positions every simulated 10 s and the resets at the end");
  CLI11_PARSE(app, argc, argv);

  try {
    engine::Engine engine(engine::EngineOptions{seed, {}, "bench", false});
    // Declared after the engine it refers to, so it is destroyed first.
    physics::PhysicsWorld world(engine);
    kit::KitSettings::get();
    kitrace::registerKitRaceScenes(engine.scenes(), 0, kit::assetFolder());
    race::RaceSetupChoice choice;
    choice.track = track;
    // The player's car takes the remaining place: 7 rivals and the player make 8.
    choice.rivals = kCars - 1;
    choice.aiDrivesPlayer = true;
    // A returned value is the reason for refusal; an empty one means the race was accepted.
    if (const auto refused = race::openKitRace(choice)) {
      std::cerr << "racing-bench-race: " << *refused << "\n";
      return 2;
    }

    // Taken only after the race has been accepted, so registering the scenes and opening the race
    // are not part of the timing.
    const double started = cpuSeconds();
    long frames = 0;
    double nextReport = 10.0;
    // While no cars exist yet everyCarFinished is false, so the loop also steps through loading.
    // The limit is in simulated time and stops a race in which some car never finishes.
    while (!everyCarFinished() && engine.time().time() < limit) {
      engine.step(kFrame);
      ++frames;
      if (verbose && engine.time().time() >= nextReport) {
        // Advanced from the previous mark and not from the current time, so the small overshoot of
        // each frame does not add up.
        nextReport += 10.0;
        printPositions(engine.time().time());
      }
    }
    const double cpu = cpuSeconds() - started;
    const double simulated = engine.time().time();
    // The loop has two ways to end, so the result is tested again. A race that finishes on the
    // very frame that reaches the limit still counts.
    if (!everyCarFinished()) {
      std::cerr << "racing-bench-race: the race did not finish within " << limit << " simulated seconds\n";
      return 1;
    }
    // A field of another size costs a different amount per frame, so its figures could not be
    // compared with those of other runs.
    if (race::GameController::AllCars().size() != kCars) {
      std::cerr << "racing-bench-race: the race had " << race::GameController::AllCars().size() << " cars\n";
      return 1;
    }
    if (verbose) printResets();
    const int laps = race::GameController::RaceEntity ? race::GameController::RaceEntity->laps() : 0;
    std::cout << "race of " << simulated << " simulated s in " << frames << " frames, " << cpu << " CPU s\n";
    // For example, 300 simulated seconds in 6 CPU seconds are 18,000 frames, which gives 50
    // simulated seconds per second and 0.33 ms per frame.
    std::cout << "sim_seconds_per_second=" << simulated / cpu << " ms_per_frame=" << cpu * 1000.0 / static_cast<double>(frames)
              << " cars=" << kCars << " laps=" << laps << "\n";
    return 0;
  } catch (const kit::DataError& error) {
    // Only data errors are turned into a message and a code; other exceptions pass through.
    std::cerr << "racing-bench-race: " << error.what() << "\n";
    return 2;
  }
}
