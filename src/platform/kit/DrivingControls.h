#pragma once
// The driving values shared by every input driver and AI driver of the scene, and the mode flag
// the input driver consults. The game's control behaviours (the on-screen buttons and the mode
// switch) write them; the drivers read them. They live for the whole run.
#include "platform/engine/Ref.h"
#include "platform/kit/ControlPanel.h"

namespace kit {

struct DrivingControls {
  // Input driver, read every frame.
  static inline float inputHorizontal = 0.0f;  // -1 left .. 1 right
  static inline float inputVertical = 0.0f;    // -1 reverse/brake .. 1 throttle
  static inline bool inputBrake = false;       // hand brake
  // While set and in use, the panel's axes replace the two input values.
  static inline engine::Ref<ControlPanel> currentUIControl;
  // Tilt mode: the device's x acceleration steers (written by the game's mode switch).
  static inline bool tiltEnabled = false;

  // AI drivers, read every physics step. While aiSteer is set each AI driver steers itself and
  // stores its steering in aiHorizontal; while clear they all steer with aiHorizontal as left.
  static inline bool aiSteer = true;
  static inline float aiHorizontal = 0.0f;
};

}  // namespace kit
