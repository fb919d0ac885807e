/*
 * Adds the game's server-enforced rules to room options and creates rooms with them.
 */
#include "multiplayer/protocol/GameRoomRules.h"

#include "multiplayer/protocol/RemoteCalls.h"
#include "multiplayer/protocol/RoomEvents.h"

namespace multiplayer {

// The options are taken by value and the rules appended, so the caller's copy stays unchanged and
// entries already in its lists are kept.
rooms::RoomOptions withGameRules(rooms::RoomOptions options) {
  options.masterOnlyEvents.push_back(RoomEvent::RaceStart);
  for (const char* call : {RemoteCall::RPCOnFinishRace, RemoteCall::UpdateTotalScore, RemoteCall::LoadLapFinshed,
                           RemoteCall::oilSpillPower, RemoteCall::GhostPowerControle}) {
    options.ownerOnlyCalls.emplace_back(call);
  }
  return options;
}

bool createGameRoom(rooms::RoomService& service, const std::string& name, const rooms::RoomOptions& options) {
  return service.createRoom(name, withGameRules(options));
}

}  // namespace multiplayer
