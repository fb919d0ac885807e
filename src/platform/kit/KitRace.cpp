/*
 * Tracks whether the race is held, running or over, and raises its start and per-step
 * notifications from the physics step.
 */
#include "platform/kit/KitRace.h"

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"

namespace kit {

bool KitRace::inPause() const { return engine().time().timeScale() <= 0.0f; }

bool KitRace::allFinished() const {
  for (const auto& ref : cars) {
    const CarController* car = ref.get();
    if (car != nullptr && !car->positioning().isFinished()) return false;
  }
  return true;
}

void KitRace::awake() {
  registerRace(*this);
  endGameWatch_ = endGame_.subscribe([this] { ended_ = true; });
}

void KitRace::onDestroy() { unregisterRace(*this); }

void KitRace::fixedUpdate() {
  const double now = engine().time().fixedTime();
  // Negative means no step has run yet: with startDelay 1 and a first step at 5.0, the start comes
  // at 6.0.
  if (heldSince_ < 0.0) heldSince_ = now;
  if (!started_ && now - heldSince_ >= startDelay) {
    started_ = true;
    startRace_.invoke();
  }
  fixedUpdate_.invoke();
}

}  // namespace kit
