#pragma once
// The statistics of one car in a race: its race time, lap times and best lap, kept up by the race
// entity every physics step from the car's positioning.
#include <optional>
#include <vector>

#include "platform/engine/Ref.h"

namespace kit {

class CarController;
class CarPositioning;
class TrackPath;

class RaceStatistics {
 public:
  explicit RaceStatistics(CarController& car);
  virtual ~RaceStatistics() = default;

  CarController* car() const noexcept;
  // Null once the car is gone.
  CarPositioning* positioning() const noexcept;

  // Seconds since the start, frozen at the finish; 0 before the start.
  float raceTime(double now) const noexcept;
  // A networked car's owner reports its time; it stands from then on.
  void setRaceTime(float seconds) noexcept { reportedTime_ = seconds; }
  const std::vector<float>& lapTimes() const noexcept { return lapTimes_; }
  std::optional<float> bestLap() const noexcept;
  std::optional<double> finishTime() const noexcept { return finishTime_; }

  void start(double now) noexcept;
  // Moves the car's positioning on; a car driven here finishes after `laps` laps.
  void step(const TrackPath& path, int laps, double now);

 private:
  engine::Ref<CarController> car_;
  std::optional<double> startTime_;
  std::optional<double> finishTime_;
  std::optional<float> reportedTime_;
  double lapStart_ = 0.0;
  std::vector<float> lapTimes_;
};

}  // namespace kit
