/*
 * Prints the lap times of the current race by walking the cars in race order and reading each
 * one's statistics.
 */
#include "LapTimes.h"

#include <cstdio>
#include <ostream>

#include "platform/kit/CarController.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/RaceStatistics.h"
#include "race/GameController.h"

namespace app {

void printLapTimes(std::ostream& out) {
  // Both are checked, so a race entity seen outside the game scene prints nothing either.
  if (!race::GameController::InGameScene() || !race::GameController::RaceEntity) return;
  for (const kit::CarController* car : race::GameController::RaceEntity->order()) {
    const kit::RaceStatistics* statistics = race::GameController::RaceEntity->statisticsOf(*car);
    // A car without statistics gets no line at all, not an empty one.
    if (statistics == nullptr) continue;
    // The garage's car may race with no name.
    out << "laps " << (car->playerName.empty() ? "player" : car->playerName) << ':';
    for (const float lap : statistics->lapTimes()) {
      char time[32];
      std::snprintf(time, sizeof time, " %.3f", static_cast<double>(lap));
      out << time;
    }
    out << std::endl;
  }
}

}  // namespace app
