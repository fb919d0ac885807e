/*
 * Watches the local lap count and sends one finish report to the room, either from update on
 * completion or from onDestroy as the fallback; reported_ keeps the second from following the
 * first.
 */
#include "race/RoomLapFinish.h"

#include "platform/engine/Engine.h"
#include "platform/kit/CarPositioning.h"
#include "race/CountdownController.h"
#include "race/RoomRace.h"
#include "race/laps/LapController.h"
#include "race/laps/LapTrack.h"

namespace race {

bool RoomLapFinish::inRoomRace() {
  const RoomRace* room = currentRoom();
  return room != nullptr && room->localActorNumber() != 0 && !laptrack::isSinglePlayer(engine());
}

void RoomLapFinish::update() {
  if (reported_ || !inRoomRace()) return;
  // Kept from the first frame that sees the flag, so the race time counts from there: 12.5 s here
  // and a finish at 95.0 s give 82.5.
  if (!goAt_ && CountdownController::IsWeapon) goAt_ = engine().time().time();
  if (LapController::LapCounter >= LapController::lapsToFinish) report(true);
}

void RoomLapFinish::onDestroy() {
  if (!reported_ && inRoomRace()) report(false);
}

// Callers check inRoomRace first, since the room is dereferenced here without a test.
void RoomLapFinish::report(bool completed) {
  RoomRace& room = *currentRoom();
  kit::FinishReport result;
  result.completed = completed;
  result.atMs = room.serverTimeMs();
  // The race time is the game's, as the lap times are; the order stands by the shared clock.
  if (completed && goAt_) result.raceSeconds = static_cast<float>(engine().time().time() - *goAt_);
  result.tieBreak = room.localActorNumber();
  room.raiseFinishEvent(result);
  reported_ = true;
}

}  // namespace race
