#include "platform/kit/RaceState.h"

#include "platform/engine/Engine.h"

namespace kit {
namespace {
RaceState* registered = nullptr;
}

RaceState* currentRace() noexcept { return registered; }

void registerRace(RaceState& race) noexcept { registered = &race; }

void unregisterRace(const RaceState& race) noexcept {
  if (registered == &race) registered = nullptr;
}

bool raceHoldsCars() noexcept { return registered != nullptr && !registered->raceIsStarted(); }

bool raceIsPaused() noexcept {
  if (registered != nullptr) return registered->inPause();
  engine::Engine* engine = engine::Engine::current();
  return engine != nullptr && engine->time().timeScale() <= 0.0f;
}

bool raceIsEnded() noexcept { return registered != nullptr && registered->raceIsEnded(); }

}  // namespace kit
