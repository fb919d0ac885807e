#pragma once
// Rolls the showroom's display car forward while its accelerator button is held: every physics step
// the car's speed along its heading becomes what the button's accelatorCar() returns (it grows a
// tenth a step while held). Released, the button returns 0 and the car is left to roll on by itself,
// slowed by its air drag, until the stop button stops it or its mark keeper puts it back.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {
class moveCar;
}

namespace content {

class HoldToDrive final : public engine::Behaviour {
 public:
  engine::Ref<arcade::moveCar> accelerator;

  void fixedUpdate() override;
};

}  // namespace content
