#pragma once
// A press-and-hold accelerator button: while it is held, each accelatorCar() call adds 0.1 to
// carSpeed; released, the speed drops back to 0.
#include "platform/engine/Behaviour.h"

namespace arcade {

class moveCar final : public engine::Behaviour {
 public:
  static constexpr float speedStep = 0.1f;

  bool isPointerDown = false;
  float carSpeed = 0.0f;

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
  float accelatorCar();
};

}  // namespace arcade
