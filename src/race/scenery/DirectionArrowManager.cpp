#include "race/scenery/DirectionArrowManager.h"

#include "race/laps/LapTrack.h"

namespace race {

void DirectionArrowManager::onTriggerEnter(engine::Collider& /*other*/) { laptrack::setShown(firstArrow, true); }

}  // namespace race
