/*
 * Lets the game's current online connection be ended through the session's room client.
 */
#include "RoomConnection.h"

#include "multiplayer/session/OnlineSession.h"
#include "platform/rooms/client/RoomClient.h"

namespace app {

RoomConnection::RoomConnection(multiplayer::OnlineSession* session) : session_(session) {
  if (session_ != nullptr) race::OnlineConnection::setCurrent(this);
}

RoomConnection::~RoomConnection() {
  // Cleared only if this object is still the registered one, so a connection set later is left in
  // place.
  if (race::OnlineConnection::current() == this) race::OnlineConnection::setCurrent(nullptr);
}

void RoomConnection::disconnect() {
  if (session_ != nullptr) session_->client().disconnect();
}

}  // namespace app
