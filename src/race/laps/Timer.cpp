/*
 * Counts the race time frame by frame and writes it to its label. It shares advanceClock with
 * LapController, but each keeps its own time and running flag.
 */
#include "race/laps/Timer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "race/laps/LapClock.h"
#include "race/laps/LapController.h"

namespace race {

void Timer::start() {
  timerIsRunning = true;
  LapController::timerIsRunning = true;
}

void Timer::update() {
  if (!timerIsRunning) return;
  if (advanceClock(timeRemaining, timerIsRunning, engine().time().deltaTime(), engine().log())) {
    if (engine::ui::Text* text = timeText.get()) text->setText(raceTimeText(timeRemaining));
  }
}

}  // namespace race
