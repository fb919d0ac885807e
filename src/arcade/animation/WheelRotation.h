#pragma once
// A roadside wheel that rolls: 5 degrees about its own x axis every frame.
#include "arcade/animation/SpinEveryFrame.h"

namespace arcade {

class WheelRotation final : public SpinEveryFrame {
 public:
  static constexpr float degreesPerFrame = 5.0f;
  WheelRotation() : SpinEveryFrame({1.0f, 0.0f, 0.0f}, degreesPerFrame) {}
};

}  // namespace arcade
