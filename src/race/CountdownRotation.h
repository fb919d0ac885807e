#pragma once
// A decoration that spins its scene object by a fixed half degree about its own up axis every frame.
#include "platform/engine/Behaviour.h"

namespace race {

class CountdownRotation final : public engine::Behaviour {
 public:
  static constexpr float degreesPerFrame = 0.5f;
  void update() override;
};

}  // namespace race
