#pragma once
// The power reel's machine: while enabled and not latched it latches and spins every reel, then
// stops them one after another in array order, each 1 or 2 whole seconds after the one before.
// The latch stays set after the spin, so a shown reel spins once until the power-up that ends
// releases it (sets startSpin false).
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class Reel;

class Slots final : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Reel>> reel;
  // A spin was started and not yet released.
  static inline bool startSpin = false;
  // Spins started since this behaviour was created.
  int counter = 0;

  void awake() override;
  void update() override;

 private:
  engine::Routine spinReels();
};

}  // namespace arcade
