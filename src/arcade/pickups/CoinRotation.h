#pragma once
// Turns a coin about its own vertical axis by a fixed step each frame (so the turn rate follows
// the frame rate).
#include "platform/engine/Behaviour.h"

namespace arcade {

class CoinRotation final : public engine::Behaviour {
 public:
  float time = 5.0f;  // degrees per frame

  void update() override;
};

}  // namespace arcade
