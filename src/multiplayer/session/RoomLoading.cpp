/*
 * Answers the loading screen from the room service and the game settings on each call and caches
 * nothing; the local loading flag is published as a player property, so other players in the room
 * can see it.
 */
#include "multiplayer/session/RoomLoading.h"

#include "GameBalance/Settings.h"
#include "multiplayer/protocol/PropertyKeys.h"
#include "multiplayer/protocol/RoomReading.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {

bool RoomLoading::inRoom() const { return service_.inRoom(); }

bool RoomLoading::anyPlayerLoading() const { return multiplayer::anyPlayerLoading(service_.playerList()); }

void RoomLoading::setLocalPlayerLoading(bool loading) {
  service_.setPlayerProperties({{PlayerProperty::IsLoading, loading}});
}

float RoomLoading::waitOtherPlayersTime() const {
  return GameBalance::Settings::Instance().MultiplayerSettings().WaitOtherPlayersTime();
}

}  // namespace multiplayer
