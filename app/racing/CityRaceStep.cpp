#include <iostream>
#include <memory>
#include <ostream>
#include <string>

#include "LapTimes.h"
#include "RaceTape.h"
#include "SelfPlaySteps.h"
#include "content/city-race/arcade/ArcadeCommands.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "race/CountdownController.h"
#include "race/GameController.h"
#include "race/laps/LapController.h"
#include "race/laps/Timer.h"

namespace app {

namespace {

struct RaceWatch {
  std::string countdown;
  int coins = 0;
  std::string raceTime;  // the last the timer showed: the third lap loads the results in its frame
  int laps = 0;
  bool ended = false;
};

std::string shown(const engine::Ref<engine::ui::Text>& text) {
  return text && text->sceneObject().activeInHierarchy() ? text->text() : std::string();
}

}  // namespace

// The city race the track screen opened, with the player's car in the control mode the settings
// keep ("Automatic": the AI drives it): prints the countdown and each lap with the race time, every
// car's lap times once the race has ended, and is done when the results scene follows. The tape
// takes the player's car as soon as it stands on the grid.
SelfPlayStep cityRaceStep(RaceTape* tape) {
  auto watch = std::make_shared<RaceWatch>();
  SelfPlayStep step;
  step.name = "race three laps with the AI at the wheel";
  step.timeoutSeconds = 900.0;
  step.done = [watch, tape](SelfPlayContext& context) {
    engine::Engine& engine = context.engine;
    if (tape != nullptr) tape->follow(engine, std::cerr);
    if (const auto* countdown = engine.findObjectOfType<race::CountdownController>()) {
      const std::string number = shown(countdown->countdownDisplay);
      if (!number.empty() && number != watch->countdown) {
        watch->countdown = number;
        context.out << "countdown " << number << std::endl;
      }
    }
    if (const auto* timer = engine.findObjectOfType<race::Timer>(); timer != nullptr && timer->timeText) {
      watch->raceTime = timer->timeText->text();
    }
    // The AI takes the coins and prize boxes on its line; what the power reel deals is used at once.
    if (const int coins = engine.preferences().getInt(foundation::keys::Score); coins != watch->coins) {
      watch->coins = coins;
      context.out << "coins " << coins << std::endl;
    }
    if (const std::string power = cityrace::useDealtPower(engine); !power.empty()) {
      context.out << "power " << power << std::endl;
    }
    if (race::LapController::LapCounter > watch->laps) {
      watch->laps = race::LapController::LapCounter;
      context.out << "lap " << watch->laps << " of " << race::LapController::lapsToFinish << " race time "
                  << watch->raceTime << std::endl;
    }
    const bool left = engine.scenes().activeScene().name() == foundation::scenes::LeaderBoard;
    // The race's own end comes a few steps after the line's third count: the car's middle passes
    // the line after its nose touched the line's trigger.
    if (!watch->ended && (race::GameController::RaceIsEnded() || left)) {
      watch->ended = true;
      printLapTimes(context.out);
      if (tape != nullptr) tape->finish(context.out, std::cerr);
    }
    return left;
  };
  return step;
}

}  // namespace app
