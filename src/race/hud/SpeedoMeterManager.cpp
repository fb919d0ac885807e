/*
 * Maps the player car's speed linearly to a needle angle. Without a race or a player car the last
 * speed is kept, and the needle is still set from it.
 */
#include "race/hud/SpeedoMeterManager.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"

namespace race {

void SpeedoMeterManager::fixedUpdate() {
  const kit::RaceState* race = kit::currentRace();
  if (const kit::CarController* car = race != nullptr ? race->playerCar().get() : nullptr) {
    vechileSpeed = std::clamp(car->speedKmh(), 0.0f, dialTop);
  }
  UpdateNeedle();
}

void SpeedoMeterManager::UpdateNeedle() {
  desiredPos = startPos - endPos;
  if (engine::SceneObject* needle = Needle.get()) {
    // With the default angles desiredPos is 220 - 340 = -120, so 90 km/h gives 220 + 0.5 * 120 =
    // 280 degrees.
    needle->transform().setEulerAngles({0.0f, 0.0f, startPos - vechileSpeed / dialTop * desiredPos});
  }
}

}  // namespace race
