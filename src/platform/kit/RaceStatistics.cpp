/*
 * Turns a car's progress along the track into lap times and a finish time. start() opens the
 * clock, then step() is called with the same time base; differences are taken in double and stored
 * as float seconds.
 */
#include "platform/kit/RaceStatistics.h"

#include <algorithm>

#include "platform/kit/CarController.h"
#include "platform/kit/CarPositioning.h"
#include "platform/kit/TrackPath.h"

namespace kit {

RaceStatistics::RaceStatistics(CarController& car) : car_(car) {}

CarController* RaceStatistics::car() const noexcept { return car_.get(); }

CarPositioning* RaceStatistics::positioning() const noexcept {
  CarController* car = car_.get();
  return car != nullptr ? &car->positioning() : nullptr;
}

float RaceStatistics::raceTime(double now) const noexcept {
  // A reported time outranks the local clock, even before the start.
  if (reportedTime_) return *reportedTime_;
  if (!startTime_) return 0.0f;
  return static_cast<float>(finishTime_.value_or(now) - *startTime_);
}

std::optional<float> RaceStatistics::bestLap() const noexcept {
  if (lapTimes_.empty()) return std::nullopt;
  return *std::min_element(lapTimes_.begin(), lapTimes_.end());
}

void RaceStatistics::start(double now) noexcept {
  if (startTime_) return;
  startTime_ = now;
  lapStart_ = now;
}

void RaceStatistics::step(const TrackPath& path, int laps, double now) {
  CarController* car = car_.get();
  if (car == nullptr) return;
  CarPositioning& positioning = car->positioning();
  // Finished cars are still followed: their drivers and the others' steer by it.
  const int completed = positioning.follow(path, car->transform().position());
  if (positioning.isFinished()) {
    // The car was finished from outside step(), so the first step that sees it supplies the time.
    if (!finishTime_) finishTime_ = now;
    return;
  }
  // Before the start the position is followed, but laps completed are not timed.
  if (!startTime_) return;
  for (int lap = 0; lap < completed; ++lap) {
    // A lap begun at 10.0 and completed at 52.5 is stored as 42.5.
    lapTimes_.push_back(static_cast<float>(now - lapStart_));
    lapStart_ = now;
  }
  if (positioning.drivenHere && positioning.lapsCompleted() >= laps) {
    // Set before finishRace(), so code reading the finish time during that call finds it.
    finishTime_ = now;
    positioning.finishRace();
  }
}

}  // namespace kit
