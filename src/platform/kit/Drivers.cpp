/*
 * Hands a car to an AI or a player driver through one shared template that enables the wanted
 * driver and disables those of the other kind.
 */
#include "platform/kit/Drivers.h"

#include "platform/engine/SceneObject.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"

namespace kit {
namespace {

template <class Wanted, class Other>
Wanted& handTo(CarController& car) {
  engine::SceneObject& object = car.sceneObject();
  Wanted* wanted = object.getComponent<Wanted>();
  if (wanted == nullptr) wanted = &object.addComponent<Wanted>();
  wanted->setEnabled(true);
  // The others are only disabled, not removed, so an object can carry both kinds of driver, with
  // the wanted one enabled.
  for (Other* other : object.getComponents<Other>()) other->setEnabled(false);
  return *wanted;
}

}  // namespace

AiDriver& giveCarToAi(CarController& car) { return handTo<AiDriver, InputDriver>(car); }

InputDriver& giveCarToPlayer(CarController& car) { return handTo<InputDriver, AiDriver>(car); }

void setUpPlayerDriver(CarController& car) {
  if (DrivingOptions::aiDrivesPlayerCar) {
    giveCarToAi(car);
  } else {
    giveCarToPlayer(car);
  }
}

}  // namespace kit
