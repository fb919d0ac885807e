#pragma once
// The log lines of a race start: the stored track number and city, then the city's name.
namespace engine {
class Log;
}

namespace multiplayer {

// "Count <count>Index  <city>", then "Baltimore", "Los Angeles", "Desert" or "new york" for a
// known city.
void logRaceChoice(engine::Log& log, int city, int count);

}  // namespace multiplayer
