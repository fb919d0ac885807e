#include "RoomConnection.h"

#include "multiplayer/session/OnlineSession.h"
#include "platform/rooms/client/RoomClient.h"

namespace app {

RoomConnection::RoomConnection(multiplayer::OnlineSession* session) : session_(session) {
  if (session_ != nullptr) race::setOnlineConnection(this);
}

RoomConnection::~RoomConnection() {
  if (race::onlineConnection() == this) race::setOnlineConnection(nullptr);
}

void RoomConnection::disconnect() {
  if (session_ != nullptr) session_->client().disconnect();
}

}  // namespace app
