/*
 * Reports the lap count and the two flags that gate counting as one line, such as "laps count=1
 * checkpoint=0 line=1".
 */
#include "race/laps/LapState.h"

#include "platform/engine/Engine.h"
#include "race/laps/LapCheckmanager.h"
#include "race/laps/LapController.h"

namespace race {

std::optional<std::string> lapStateLine(engine::Engine& engine) {
  // The values are static and outlive a scene, so they are reported just while a controller
  // exists.
  if (engine.findObjectOfType<LapController>() == nullptr) return std::nullopt;
  const auto flag = [](bool value) { return value ? "1" : "0"; };
  return "laps count=" + std::to_string(LapController::LapCounter) + " checkpoint=" +
         flag(LapCheckmanager::IsLapCompleted) + " line=" + flag(LapController::LapCountCheck);
}

}  // namespace race
