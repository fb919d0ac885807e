#include "race/scenery/UnblockFirstTurn.h"

#include "race/laps/LapTrack.h"

namespace race {

void UnblockFirstTurn::start() { IsBlocker = true; }

void UnblockFirstTurn::onTriggerEnter(engine::Collider& /*other*/) {
  if (IsBlocker) {
    laptrack::setShown(blocker, false);
    laptrack::setShown(firstturnCollider, true);
    laptrack::setShown(firstCollider, false);
    laptrack::setShown(FirstBlockerCol, false);
    IsBlocker = false;
  }
  laptrack::setShown(LastArrow, true);
  laptrack::setShown(FirstRightBlocked, false);
  laptrack::setShown(StartUTurn, false);
}

}  // namespace race
