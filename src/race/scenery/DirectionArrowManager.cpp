/*
 * Does not look at which collider entered; nothing here hides the arrow again.
 */
#include "race/scenery/DirectionArrowManager.h"

#include "race/laps/LapTrack.h"
#include "platform/engine/Shown.h"

namespace race {

void DirectionArrowManager::onTriggerEnter(engine::Collider& /*other*/) { engine::setShown(firstArrow, true); }

}  // namespace race
