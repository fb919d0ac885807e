#pragma once
// Whether the race that is running belongs to a room (no race running: it does not).
#include "platform/kit/RaceState.h"

namespace race {

inline bool inRoomRace() {
  const kit::RaceState* race = kit::currentRace();
  return race != nullptr && race->isRoomRace();
}

}  // namespace race
