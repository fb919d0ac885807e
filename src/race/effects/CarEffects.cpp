/*
 * Checks the race's cars every frame and fits the missing effect behaviours to any car not yet
 * dressed. TyreSmoke doubles as the mark of a dressed car, so later frames cost one component
 * lookup per car.
 */
#include "race/effects/CarEffects.h"

#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"
#include "race/effects/BlobShadow.h"
#include "race/effects/ContactSparks.h"
#include "race/effects/FlameFlicker.h"
#include "race/effects/TyreSmoke.h"

namespace raceeffects {

void dressCar(kit::CarController& car) {
  // The smoke comes with the rest: a car that has it is dressed, and is not searched again each frame.
  if (car.getComponent<TyreSmoke>() != nullptr) return;
  car.sceneObject().addComponent<TyreSmoke>();
  // Each effect is checked separately, so one the car already carries is not doubled.
  if (car.getComponent<ContactSparks>() == nullptr) car.sceneObject().addComponent<ContactSparks>();
  if (car.getComponent<BlobShadow>() == nullptr) car.sceneObject().addComponent<BlobShadow>();
  // Looked up only while dressing: a flame attached afterwards gets no flicker from here.
  engine::Transform* flame = car.transform().find("NosFlame");
  if (flame != nullptr && flame->sceneObject().getComponent<FlameFlicker>() == nullptr) {
    flame->sceneObject().addComponent<FlameFlicker>();
  }
}

namespace {

// Empty when no race is current, so update then does nothing.
std::vector<engine::Ref<kit::CarController>> currentCars() {
  const kit::RaceState* race = kit::currentRace();
  return race != nullptr ? race->allCars() : std::vector<engine::Ref<kit::CarController>>{};
}

}  // namespace

void CarEffects::update() {
  for (const engine::Ref<kit::CarController>& car : currentCars()) {
    if (kit::CarController* present = car.get()) dressCar(*present);
  }
}

}  // namespace raceeffects
