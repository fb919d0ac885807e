/*
 * Holds the engine times at which the race started and each car finished, and turns them into
 * seconds. follow() has to come first: it subscribes to the start, and the start handler then
 * subscribes to the finish of each car present. The time queries only read what these handlers
 * stored, except that a completed finish report overrides it.
 */
#include "platform/kit/RaceClock.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"

namespace kit {

std::vector<CarController*> carsInRaceOrder(const RaceState& race) {
  std::vector<CarController*> cars;
  for (const auto& ref : race.allCars()) {
    if (CarController* car = ref.get()) cars.push_back(car);
  }
  // Stable, so cars that share a race position keep the order of allCars().
  std::stable_sort(cars.begin(), cars.end(), [](const CarController* a, const CarController* b) {
    return a->positioning().racePosition() < b->positioning().racePosition();
  });
  return cars;
}

void RaceClock::follow(RaceState& race, engine::Engine& engine) {
  race_ = &race;
  engine_ = &engine;
  startWatch_ = race.startRaceAction().subscribe([this] { onStart(); });
  if (race.raceIsStarted()) onStart();
}

void RaceClock::onStart() {
  // A second start would move the start time and subscribe to every finish twice.
  if (start_) return;
  start_ = engine_->time().time();
  // A room race's cars report themselves later: whoever is in the race at the start is watched.
  for (const auto& ref : race_->allCars()) {
    CarController* car = ref.get();
    if (car == nullptr) continue;
    finishWatches_.push_back(car->positioning().finishRaceAction().subscribe([this, car] {
      // try_emplace keeps a car's first finish; a repeated notification changes nothing.
      finished_.try_emplace(car, engine_->time().time());
    }));
  }
}

std::optional<float> RaceClock::finishTime(const CarController& car) const {
  const auto found = finished_.find(&car);
  if (found == finished_.end() || !start_) return std::nullopt;
  return static_cast<float>(found->second - *start_);
}

float RaceClock::raceTime(const CarController& car) const {
  if (const auto& report = car.positioning().finishReport(); report && report->completed) return report->raceSeconds;
  if (!start_) return 0.0f;
  if (const std::optional<float> finish = finishTime(car)) return *finish;
  return static_cast<float>(engine_->time().time() - *start_);
}

}  // namespace kit
