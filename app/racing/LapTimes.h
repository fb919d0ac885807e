#pragma once
// Every car's lap times of the race that is on, to the millisecond: a replayed race must give the
// same figures as the race that was recorded.
#include <iosfwd>

namespace app {

// "laps Alma: 44.512 45.003 45.118", one line per car in race order; nothing outside a race.
void printLapTimes(std::ostream& out);

}  // namespace app
