#include "arcade/animation/SteeringZone.h"

#include "platform/engine/Collider.h"
#include "race/SwitchController.h"

namespace arcade {

void SteeringZone::onTriggerStay(engine::Collider& other) {
  if (other.compareTag("Collider") && race::SwitchController::isAIControlEnabled) setSteering(true);
}

// Leaving lowers the flag whatever the mode: a car that leaves after the player switched to another
// mode would otherwise keep turning on the straight.
void SteeringZone::onTriggerExit(engine::Collider& other) {
  if (other.compareTag("Collider")) setSteering(false);
}

}  // namespace arcade
