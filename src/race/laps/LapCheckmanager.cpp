/*
 * Arms the lap count when a car passes the checkpoint, by setting the two static flags that
 * LapController tests at the line.
 */
#include "race/laps/LapCheckmanager.h"

#include "race/laps/LapController.h"
#include "platform/engine/Shown.h"
#include "race/laps/LapTrack.h"

namespace race {

void LapCheckmanager::start() { IsLapCompleted = false; }

void LapCheckmanager::onTriggerEnter(engine::Collider& other) {
  if (!laptrack::isRacingCar(other)) return;
  if (laptrack::isLocalPlayersCar(other)) arm();
  // A local car in single player arms twice, which just sets the same values again.
  if (laptrack::isSinglePlayer(engine())) arm();
}

void LapCheckmanager::arm() {
  IsLapCompleted = true;
  engine::setShown(FirstCollider, false);
  engine::setShown(FirstTurnCollider, true);
  engine::setShown(firstArrow, false);
  LapController::LapCountCheck = true;
}

}  // namespace race
