/*
 * Starts a spin routine whenever update finds the shared static latch clear; the routine sets the
 * reels going together, then waits for, stops and deals each in turn.
 */
#include "arcade/pickups/Slots.h"

#include "arcade/pickups/Reel.h"
#include "platform/engine/Engine.h"

namespace arcade {

void Slots::awake() {
  startSpin = false;
  counter = 0;
}

void Slots::update() {
  if (startSpin) return;
  startSpin = true;
  startRoutine(spinReels());
  ++counter;
}

engine::Routine Slots::spinReels() {
  for (const engine::Ref<Reel>& each : reel) {
    if (Reel* present = each.get()) present->spin = true;
  }
  for (const engine::Ref<Reel>& each : reel) {
    co_await engine::WaitForSeconds{static_cast<float>(engine().random().range(1, 3))};
    // The reference is resolved again after the wait, as the reel may have gone meanwhile.
    if (Reel* present = each.get()) {
      present->spin = false;
      present->RandomPosition();
    }
  }
}

}  // namespace arcade
