#pragma once
// The kit's loading screen's view of the room: whether the player is in one, whether any player
// of it still loads ("il"), and the local player's own loading flag.
#include "platform/kit/RoomLoadingState.h"

namespace rooms {
class RoomService;
}

namespace multiplayer {

class RoomLoading final : public kit::RoomLoadingState {
 public:
  explicit RoomLoading(rooms::RoomService& service) : service_(service) {}

  bool inRoom() const override;
  bool anyPlayerLoading() const override;
  void setLocalPlayerLoading(bool loading) override;
  float waitOtherPlayersTime() const override;

 private:
  rooms::RoomService& service_;
};

}  // namespace multiplayer
