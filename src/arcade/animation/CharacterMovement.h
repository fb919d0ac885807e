#pragma once
// A pedestrian that walks straight ahead along its parent's forward axis and removes itself
// Delay seconds (game time) after it was created, wherever it has got to.
#include "platform/engine/Behaviour.h"

namespace arcade {

class CharacterMovement final : public engine::Behaviour {
 public:
  float _speed = 10.0f;  // units per second
  float Delay = 40.0f;   // seconds

  void awake() override;
  void update() override;
};

}  // namespace arcade
