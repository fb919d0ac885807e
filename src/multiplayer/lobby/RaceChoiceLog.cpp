/*
 * Writes the stored track number and city index to the log, followed by the city's name.
 */
#include "multiplayer/lobby/RaceChoiceLog.h"

#include <array>
#include <string>

#include "platform/engine/Log.h"

namespace multiplayer {

void logRaceChoice(engine::Log& log, int city, int count) {
  static constexpr std::array<const char*, 4> cityNames{"Baltimore", "Los Angeles", "Desert", "new york"};
  log.info("Count " + std::to_string(count) + "Index  " + std::to_string(city));
  // City 2 adds "Desert"; -1 or 4 adds no second line.
  if (city >= 0 && city < static_cast<int>(cityNames.size())) log.info(cityNames[static_cast<std::size_t>(city)]);
}

}  // namespace multiplayer
