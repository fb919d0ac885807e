/*
 * Provides the self-play step that opens a kit race and reports it until it ends. The step's done
 * function is both the reporter and the end test: each call compares the game's present state with
 * what was last printed and writes only the changes. That memory is shared with the function and
 * lasts from one call to the next.
 */
#include <memory>
#include <ostream>
#include <string>

#include "SelfPlaySteps.h"
#include "content/kit-race/KitRaceScenes.h"
#include "platform/console/ObjectPath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/CarController.h"
#include "platform/kit/EndOfRaceScreen.h"
#include "platform/kit/RaceEntity.h"
#include "race/GameController.h"
#include "race/RaceSetup.h"

namespace app {
namespace {

// What has been printed so far, so that a state lasting many frames produces a single line.
struct RaceWatch {
  std::string countdown;
  int leaderLaps = 0;
};

// "1. Alma, 2. Bruno, ..." in race order.
std::string positions() {
  std::string line;
  // The race entity may not exist yet; the line is then empty.
  if (!race::GameController::RaceEntity) return line;
  int place = 1;
  for (const kit::CarController* car : race::GameController::RaceEntity->order()) {
    line += (line.empty() ? "" : ", ") + std::to_string(place++) + ". " + car->playerName;
  }
  return line;
}

// Takes the highest count over all cars instead of trusting the first in the order, and gives 0
// while there is no race entity.
int leaderLaps() {
  int laps = 0;
  if (race::GameController::RaceEntity) {
    for (const kit::CarController* car : race::GameController::RaceEntity->order()) {
      laps = std::max(laps, car->positioning().lapsCompleted());
    }
  }
  return laps;
}

}  // namespace

// From the sign-in scene to a kit race with the player's car driven by the AI: prints the
// countdown, the positions each time the leader completes a lap, and the result.
SelfPlayStep kitRaceStep() {
  // Held by a shared pointer because the function below outlives this call, and copies of it must
  // keep using the same record.
  auto watch = std::make_shared<RaceWatch>();
  SelfPlayStep step;
  step.name = "race the kit race with the AI at the wheel";
  step.timeoutSeconds = 900.0;
  step.begin = [](SelfPlayContext& context) {
    // A refusal is only printed. The step is not ended by it and goes on until done holds or its
    // time runs out.
    if (const auto refused = race::openKitRace({})) context.out << "self-play: " << *refused << std::endl;
  };
  step.done = [watch](SelfPlayContext& context) {
    // Until the race scene is in place there is nothing to report, and the end test further down
    // is not reached.
    if (!race::GameController::InGameScene()) return false;
    if (const engine::SceneObject* number = console::findByPath(context.engine, "OverlayCanvas/Countdown/Number")) {
      const auto* text = number->getComponent<engine::ui::Text>();
      // The number must be visible, not empty and different from the last one printed, so a "3"
      // that stays up for many frames appears once.
      if (text != nullptr && number->activeInHierarchy() && text->text() != watch->countdown && !text->text().empty()) {
        watch->countdown = text->text();
        context.out << "countdown " << watch->countdown << std::endl;
      }
    }
    // Only an increase counts. If the leader's count went from 1 to 3 between two calls, one line
    // for lap 3 would appear and none for lap 2.
    if (const int laps = leaderLaps(); laps > watch->leaderLaps) {
      watch->leaderLaps = laps;
      context.out << "lap " << laps << ": " << positions() << std::endl;
    }
    // Tested after the lap report, so the lap that ends the race is printed before the result.
    if (!race::GameController::RaceIsEnded()) return false;
    // A missing results screen costs only the printed result; the step still counts as finished.
    if (const auto* screen = context.engine.findObjectOfType<kit::EndOfRaceScreen>()) {
      context.out << "result:\n" << screen->results() << std::endl;
    }
    return true;
  };
  return step;
}

}  // namespace app
