#pragma once
// The results screen's way to end online play: while this lives it is the game's online
// connection, and disconnecting ends the session's room client connection.
#include "race/OnlineConnection.h"

namespace multiplayer {
class OnlineSession;
}

namespace app {

class RoomConnection final : public race::OnlineConnection {
 public:
  // Registers only when there is a session (online play may be unavailable).
  explicit RoomConnection(multiplayer::OnlineSession* session);
  ~RoomConnection() override;
  RoomConnection(const RoomConnection&) = delete;
  RoomConnection& operator=(const RoomConnection&) = delete;

  void disconnect() override;

 private:
  multiplayer::OnlineSession* session_;
};

}  // namespace app
