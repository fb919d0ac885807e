#pragma once
// One reel of the power reel: a vertical strip of symbols (its direct children) that scrolls down
// while it spins, wrapping round, and is dealt to random rows when it stops. The reel's parent is
// the rectangle whose world y is the visible row; rows are offsets from it.
#include <array>

#include "platform/engine/Behaviour.h"

namespace arcade {

class Reel final : public engine::Behaviour {
 public:
  // The rows a stopped reel deals its symbols to, offsets from the visible row (0).
  static constexpr std::array<float, 8> rowOffsets = {400.0f, 300.0f, 200.0f, 0.0f, -200.0f, -300.0f, -400.0f, -500.0f};
  // A scrolling symbol that reaches world y 0 or below goes up by this much.
  static constexpr float wrapHeight = 800.0f;

  bool spin = false;
  int speed = 1000;  // units per second

  void awake() override;
  void update() override;

  // Deals each symbol, in child order, to a row drawn from those still free.
  void RandomPosition();
};

}  // namespace arcade
