/*
 * Holds the one registered race as a pointer it does not own, so a race has to unregister before
 * it is destroyed. The queries below read through that pointer.
 */
#include "platform/kit/RaceState.h"

#include "platform/engine/Engine.h"

namespace kit {
namespace {
RaceState* registered = nullptr;
unsigned generation = 0;
}  // namespace

RaceState* currentRace() noexcept { return registered; }

void registerRace(RaceState& race) noexcept {
  registered = &race;
  ++generation;
}

unsigned raceGeneration() noexcept { return generation; }

void unregisterRace(const RaceState& race) noexcept {
  if (registered == &race) {
    registered = nullptr;
    // Clearing counts too, so holders of the old number see the change even before another race
    // registers.
    ++generation;
  }
}

bool raceHoldsCars() noexcept { return registered != nullptr && !registered->raceIsStarted(); }

bool raceIsPaused() noexcept {
  if (registered != nullptr) return registered->inPause();
  engine::Engine* engine = engine::Engine::current();
  return engine != nullptr && engine->time().timeScale() <= 0.0f;
}

bool raceIsEnded() noexcept { return registered != nullptr && registered->raceIsEnded(); }

}  // namespace kit
