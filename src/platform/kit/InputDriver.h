#pragma once
// The player's driver: every frame it takes the shared driving values (on-screen buttons, the
// current control panel, tilt, the keyboard's axes) and hands them to the car controller on its
// object. While the race is paused it only hands on what it has. R or the first game controller's
// button 3 puts the car back onto the track.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace kit {

class CarController;

class InputDriver : public engine::Behaviour {
 public:
  static constexpr const char* kResetKey = "r";
  static constexpr int kResetJoystickButton = 3;

  // Steering from tilt: the device's x acceleration times this.
  float tiltSteeringSpeed = 2.0f;

  void awake() override;
  void update() override;

 private:
  // A key axis that was held writes 0 once when it is let go, then leaves the buttons alone.
  static void followAxis(float axis, bool& wasHeld, float& value);

  engine::Ref<CarController> car_;
  bool horizontalHeld_ = false;
  bool verticalHeld_ = false;
};

}  // namespace kit
