#pragma once
// Dresses every car of the race as it appears (the spawner and a room race add cars after the
// scene is built): tyre smoke, sparks on contact and a shadow, once per car, and a flicker on its
// nitrous flame when it has one.
#include "platform/engine/Behaviour.h"

namespace kit {
class CarController;
}

namespace raceeffects {

// Adds the effects to the car unless it has them.
void dressCar(kit::CarController& car);

class CarEffects final : public engine::Behaviour {
 public:
  void update() override;
};

}  // namespace raceeffects
