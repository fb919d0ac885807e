/*
 * Turns connection states and disconnect reasons into short fixed texts and counts a room's active
 * players.
 */
#include "platform/rooms/client/RoomTypes.h"

namespace rooms {

const char* toString(ClientState state) {
  switch (state) {
    case ClientState::Disconnected: return "disconnected";
    case ClientState::PingingRegions: return "pinging";
    case ClientState::Connecting: return "connecting";
    case ClientState::Authenticating: return "authenticating";
    case ClientState::ConnectedToMaster: return "connected";
    case ClientState::Disconnecting: return "disconnecting";
  }
  // Reached only when the value matches no enumerator, such as a stray number cast to ClientState;
  // with no default case above, a compiler can warn when a new state lacks a text.
  return "?";
}

const char* toString(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::ClientRequest: return "client request";
    case DisconnectReason::ConnectFailed: return "connect failed";
    case DisconnectReason::Timeout: return "timeout";
    case DisconnectReason::Refused: return "refused";
    case DisconnectReason::ServerShutdown: return "server shutdown";
    case DisconnectReason::ClosedByMaster: return "closed by master";
    case DisconnectReason::RegionMismatch: return "region mismatch";
    case DisconnectReason::ProtocolError: return "protocol error";
  }
  return "?";
}

int CurrentRoom::playerCount() const {
  int count = 0;
  // Inactive slots stay in the map, so its size would count too many: three entries with one
  // inactive give 2.
  for (const auto& [actor, player] : players) count += player.isInactive ? 0 : 1;
  return count;
}

}  // namespace rooms
