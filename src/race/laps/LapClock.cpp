/*
 * Advances a clock by one frame and formats times for display, rounding down to whole units.
 */
#include "race/laps/LapClock.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Log.h"

namespace race {
namespace {

int wholeUnits(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace

bool advanceClock(float& time, bool& running, float frameSeconds, engine::Log& log) {
  // Tested before the frame is added, so a clock at exactly 0 runs on.
  if (time < 0.0f) {
    log.info("Time has run out!");
    time = 0.0f;
    running = false;
    return false;
  }
  time += frameSeconds;
  return true;
}

std::string lapTimeText(float time) {
  // At 59.5 s this is 60.5, which reads 01:00.
  const float shown = time + 1.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", wholeUnits(shown / 60.0f), wholeUnits(std::fmod(shown, 60.0f)));
  return text;
}

std::string raceTimeText(float time) {
  char text[48];
  // 3725.9 s reads 01 : 02 : 05.
  std::snprintf(text, sizeof text, "%02d : %02d : %02d", wholeUnits(time / 3600.0f),
                wholeUnits(std::fmod(time, 3600.0f) / 60.0f), wholeUnits(std::fmod(time, 60.0f)));
  return text;
}

}  // namespace race
