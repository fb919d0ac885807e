/*
 * Swaps the blocking objects for the first-turn collider on the first trigger entry, guarded by a
 * static flag that all instances share and that start() raises again.
 */
#include "race/scenery/UnblockFirstTurn.h"

#include "race/laps/LapTrack.h"
#include "platform/engine/Shown.h"

namespace race {

void UnblockFirstTurn::start() { IsBlocker = true; }

void UnblockFirstTurn::onTriggerEnter(engine::Collider& /*other*/) {
  if (IsBlocker) {
    engine::setShown(blocker, false);
    engine::setShown(firstturnCollider, true);
    engine::setShown(firstCollider, false);
    engine::setShown(FirstBlockerCol, false);
    IsBlocker = false;
  }
  // Outside the guard, so repeated entries set the same arrow state again.
  engine::setShown(LastArrow, true);
  engine::setShown(FirstRightBlocked, false);
  engine::setShown(StartUTurn, false);
}

}  // namespace race
