/*
 * Runs the kit race as one self-play step. Its begin function opens the race, and its done
 * function is asked again and again, printing what has changed since the last time. Both must cope
 * with a race that does not exist yet, so the helpers return empty results when there is no race
 * entity. The optional tape is told before the race, followed during it and finished after the lap
 * times.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>

#include "RaceTape.h"
#include "SelfPlaySteps.h"
#include "content/kit-race/KitRaceScenes.h"
#include "platform/console/ObjectPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/CarController.h"
#include "platform/kit/EndOfRaceScreen.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/RaceStatistics.h"
#include "race/GameController.h"
#include "race/RaceSetup.h"

namespace app {
namespace {

// What was printed last, so that a value that stays the same over many frames is printed once.
struct RaceWatch {
  std::string countdown;
  int leaderLaps = 0;
};

// "1. Alma, 2. Bruno, ..." in race order.
std::string positions() {
  std::string line;
  if (!race::GameController::RaceEntity) return line;
  int place = 1;
  for (const kit::CarController* car : race::GameController::RaceEntity->order()) {
    line += (line.empty() ? "" : ", ") + std::to_string(place++) + ". " + car->playerName;
  }
  return line;
}

// Takes the highest count over the whole field instead of trusting the first car in the order.
// Without a race it is 0, which never beats the watch's starting value.
int leaderLaps() {
  int laps = 0;
  if (race::GameController::RaceEntity) {
    for (const kit::CarController* car : race::GameController::RaceEntity->order()) {
      laps = std::max(laps, car->positioning().lapsCompleted());
    }
  }
  return laps;
}

// "laps Alma: 44.512 45.003 45.118", one line per car in race order.
void printLapTimes(std::ostream& out) {
  if (!race::GameController::RaceEntity) return;
  for (const kit::CarController* car : race::GameController::RaceEntity->order()) {
    const kit::RaceStatistics* statistics = race::GameController::RaceEntity->statisticsOf(*car);
    if (statistics == nullptr) continue;
    out << "laps " << car->playerName << ':';
    for (const float lap : statistics->lapTimes()) {
      char time[32];
      std::snprintf(time, sizeof time, " %.3f", static_cast<double>(lap));
      out << time;
    }
    out << std::endl;
  }
}

}  // namespace

// From the sign-in scene to a kit race with the player's car driven by the AI: prints the
// countdown, the positions each time the leader completes a lap, and the result.
SelfPlayStep kitRaceStep(RaceTape* tape) {
  // Shared because the step outlives this function: the done function keeps a copy of the pointer,
  // and the watch lives as long as that copy.
  auto watch = std::make_shared<RaceWatch>();
  SelfPlayStep step;
  step.name = "race the kit race with the AI at the wheel";
  step.timeoutSeconds = 900.0;
  step.begin = [tape](SelfPlayContext& context) {
    // The tape must hear of the race before it is opened, while nothing of it has run yet.
    if (tape != nullptr) tape->beforeRace(context.engine);
    if (const auto refused = race::openKitRace({})) context.out << "self-play: " << *refused << std::endl;
  };
  step.done = [watch, tape](SelfPlayContext& context) {
    // Until the race scene is up there is nothing to read, so the step just reports that it is not
    // done.
    if (!race::GameController::InGameScene()) return false;
    if (tape != nullptr) tape->follow(context.engine, std::cerr);
    if (const engine::SceneObject* number = console::findByPath(context.engine, "OverlayCanvas/Countdown/Number")) {
      const auto* text = number->getComponent<engine::ui::Text>();
      // Hidden, empty and repeated texts are skipped: a "3" that stays up for many frames gives a
      // single "countdown 3".
      if (text != nullptr && number->activeInHierarchy() && text->text() != watch->countdown && !text->text().empty()) {
        watch->countdown = text->text();
        context.out << "countdown " << watch->countdown << std::endl;
      }
    }
    // Prints when the best count rises, not for each car: when the first car goes from 0 to 1 the
    // line is "lap 1: " and the positions, and the others finishing lap 1 print nothing.
    if (const int laps = leaderLaps(); laps > watch->leaderLaps) {
      watch->leaderLaps = laps;
      context.out << "lap " << laps << ": " << positions() << std::endl;
    }
    // Everything below belongs to the finished race and ends in true, which marks the step as
    // done, so it is printed once.
    if (!race::GameController::RaceIsEnded()) return false;
    if (const auto* screen = context.engine.findObjectOfType<kit::EndOfRaceScreen>()) {
      context.out << "result:\n" << screen->results() << std::endl;
    }
    printLapTimes(context.out);
    if (tape != nullptr) tape->finish(context.out, std::cerr);
    return true;
  };
  return step;
}

}  // namespace app
