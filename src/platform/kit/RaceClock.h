#pragma once
// Times of the running race as the kit's screens show them: when the race started and when each
// car finished, taken from the race's notifications.
#include <map>
#include <optional>
#include <vector>

#include "platform/kit/Action.h"

namespace engine {
class Engine;
}

namespace kit {

class CarController;
class RaceState;

// The race's cars that still exist, first place first.
std::vector<CarController*> carsInRaceOrder(const RaceState& race);

class RaceClock {
 public:
  // Follows the race from now on (the start, then each car's finish).
  void follow(RaceState& race, engine::Engine& engine);

  bool started() const noexcept { return start_.has_value(); }
  // Seconds since the start, frozen at the car's finish; 0 before the start. A completed finish
  // report's time stands instead.
  float raceTime(const CarController& car) const;
  std::optional<float> finishTime(const CarController& car) const;

 private:
  void onStart();

  engine::Engine* engine_ = nullptr;
  RaceState* race_ = nullptr;
  std::optional<double> start_;
  std::map<const CarController*, double> finished_;
  Subscription startWatch_;
  std::vector<Subscription> finishWatches_;
};

}  // namespace kit
