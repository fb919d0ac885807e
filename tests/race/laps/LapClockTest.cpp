// How the lap and race clocks read, and how both stop on a negative time.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "race/laps/LapClock.h"
#include "race/laps/LapController.h"
#include "race/laps/Timer.h"
#include "tests/race/laps/LapCourse.h"

namespace lapstest {
namespace {

// Feeds the same seconds to both formatters. The lap text adds one second and then drops the
// fraction: 59.5 becomes 60.5 and reads 01:00, while the race text still reads 59 seconds. Lap
// minutes are not carried into hours, so 3725.5 s gives 62:06 on the lap clock and 01 : 02 : 05 on
// the race clock.
TEST(LapClockTest, TheLapTimeRunsOneSecondAheadAndTheRaceTimeDoesNot) {
  const struct {
    float time;
    const char* lap;
    const char* race;
  } cases[] = {
      {0.0f, "00:01", "00 : 00 : 00"},      {0.3f, "00:01", "00 : 00 : 00"},
      {58.9f, "00:59", "00 : 00 : 58"},     {59.5f, "01:00", "00 : 00 : 59"},
      {3725.5f, "62:06", "01 : 02 : 05"},   {5999.0f, "100:00", "01 : 39 : 59"},
      {36000.0f, "600:01", "10 : 00 : 00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(race::lapTimeText(c.time), c.lap) << c.time;
    EXPECT_EQ(race::raceTimeText(c.time), c.race) << c.time;
  }
}

// Both clocks, on their behaviours: a negative time is reported, reset to 0 and the clock stops.
TEST(LapClockTest, ANegativeTimeStopsEitherClockAtZero) {
  for (const bool lapClock : {true, false}) {
    resetLapStatics();
    // A new engine for each clock gives each its own log, so a message from the first cannot
    // satisfy the check on the second.
    engine::Engine engine(engine::EngineOptions{1, {}, "test", false});
    auto& shown = engine.createObject("Time").addComponent<engine::ui::Text>();
    engine::SceneObject& holder = engine.createObject("Clock");
    // The holder stays inactive until its text is assigned, so the clock starts fully wired.
    holder.setActive(false);
    float* time = nullptr;
    const bool* running = nullptr;
    if (lapClock) {
      auto& line = holder.addComponent<race::LapController>();
      line.timeText = shown;
      time = &line.timeRemaining;
      // The lap clock's running flag is static and the timer's belongs to the instance; the
      // pointers let one set of checks serve both.
      running = &race::LapController::timerIsRunning;
    } else {
      auto& timer = holder.addComponent<race::Timer>();
      timer.timeText = shown;
      time = &timer.timeRemaining;
      running = &timer.timerIsRunning;
    }
    holder.setActive(true);
    engine.step(1.0f / 60.0f);
    race::LapController::timerIsRunning = true;  // the lap clock runs once a race-time display starts
    *time = -0.5f;
    // A marker text shows whether the clock writes to the display after this point.
    shown.setText("before");
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Info, "Time has run out!")) << lapClock;
    EXPECT_EQ(*time, 0.0f) << lapClock;
    EXPECT_FALSE(*running) << lapClock;
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(*time, 0.0f) << "a stopped clock stays where it is";
    EXPECT_EQ(shown.text(), "before") << "the reset time is not shown";
  }
  // Clears the static flag and counters for the tests that follow.
  resetLapStatics();
}

}  // namespace
}  // namespace lapstest
