#pragma once
// A police car's wheel, modelled on its side: -5 degrees about its own z axis every frame.
#include "arcade/animation/SpinEveryFrame.h"

namespace arcade {

class Wheelrotatepolice final : public SpinEveryFrame {
 public:
  static constexpr float degreesPerFrame = -5.0f;
  Wheelrotatepolice() : SpinEveryFrame({0.0f, 0.0f, 1.0f}, degreesPerFrame) {}
};

}  // namespace arcade
