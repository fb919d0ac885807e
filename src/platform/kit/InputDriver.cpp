/*
 * Merges the input sources into the shared driving values and passes them to the car once per
 * frame. Later sources overwrite earlier ones: panel, then held key axes, then tilt for steering.
 * Nothing happens on an object without a CarController.
 */
#include "platform/kit/InputDriver.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DrivingControls.h"
#include "platform/kit/RaceState.h"

namespace kit {

void InputDriver::awake() { car_ = getComponent<CarController>(); }

void InputDriver::followAxis(float axis, bool& wasHeld, float& value) {
  if (axis != 0.0f) {
    value = std::clamp(axis, -1.0f, 1.0f);
    wasHeld = true;
  } else if (wasHeld) {
    value = 0.0f;
    wasHeld = false;
  }
}

void InputDriver::update() {
  if (!car_) return;
  engine::Input& input = engine().input();
  if (!raceIsPaused()) {
    if (ControlPanel* panel = DrivingControls::currentUIControl.get(); panel != nullptr && panel->inUse()) {
      DrivingControls::inputHorizontal = panel->horizontal();
      DrivingControls::inputVertical = panel->vertical();
    }
    followAxis(input.getAxis("Horizontal"), horizontalHeld_, DrivingControls::inputHorizontal);
    followAxis(input.getAxis("Vertical"), verticalHeld_, DrivingControls::inputVertical);
    if (input.getKeyDown(kResetKey) || input.getJoystickButtonDown(kResetJoystickButton)) car_->resetPosition();
    if (DrivingControls::tiltEnabled) {
      // An x of 0.3 steers 0.6 at the default factor of 2, while 0.7 gives 1.4 and is cut to 1.
      DrivingControls::inputHorizontal = std::clamp(input.acceleration().x * tiltSteeringSpeed, -1.0f, 1.0f);
    }
  }
  // The shared flag is left untouched, so the space key brakes only while it is held.
  const bool brake = DrivingControls::inputBrake || input.getKey("space");
  car_->updateControls(DrivingControls::inputHorizontal, DrivingControls::inputVertical, brake);
}

}  // namespace kit
