/*
 * Builds a new list on each call; a registered race is the sole source even when its list is
 * empty.
 */
#include "platform/kit/RaceCars.h"

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"

namespace kit {

std::vector<engine::Ref<CarController>> raceCars(engine::Engine& engine) {
  if (RaceState* race = currentRace()) return race->allCars();
  std::vector<engine::Ref<CarController>> cars;
  for (CarController* car : engine.findObjectsOfType<CarController>()) cars.emplace_back(car);
  return cars;
}

}  // namespace kit
