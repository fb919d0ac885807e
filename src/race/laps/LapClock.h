#pragma once
// The counting-up clocks of the lap behaviours and how they read on screen.
#include <string>

namespace engine {
class Log;
}

namespace race {

// One frame of a running clock: a time at or above 0 grows by `frameSeconds` and true is returned
// (show it); a negative one is logged as "Time has run out!", set to 0 and the clock stopped.
bool advanceClock(float& time, bool& running, float frameSeconds, engine::Log& log);

// "mm:ss" of time + 1 s: the lap display runs one second ahead, so a fresh lap reads 00:01.
std::string lapTimeText(float time);
// "hh : mm : ss" of the time as it is.
std::string raceTimeText(float time);

}  // namespace race
