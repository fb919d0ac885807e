/*
 * Pointer events only set the held flag; the speed changes when accelatorCar() is called.
 */
#include "arcade/animation/moveCar.h"

namespace arcade {

void moveCar::onPointerDown(const engine::PointerEvent& /*event*/) { isPointerDown = true; }

void moveCar::onPointerUp(const engine::PointerEvent& /*event*/) { isPointerDown = false; }

float moveCar::accelatorCar() {
  // Growth is per call, not per second: ten held calls from 0 give about 1.
  carSpeed = isPointerDown ? carSpeed + speedStep : 0.0f;
  return carSpeed;
}

}  // namespace arcade
