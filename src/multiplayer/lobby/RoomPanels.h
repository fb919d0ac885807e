#pragma once
// What the multiplayer window needs of the two screens it switches between: the room list, which
// takes the lobby's room-list updates and makes a random room when a random match finds none, and
// the room screen, which forgets its player rows when the
// local player leaves the room. The room list and room screen behaviours derive from these.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/rooms/client/RoomTypes.h"

namespace multiplayer {

class RoomListPanel : public engine::Behaviour {
 public:
  virtual void OnRoomListUpdate(const std::vector<rooms::RoomInfo>& rooms) = 0;
  virtual void CreateRandomRoom() = 0;
};

class RoomScreenPanel : public engine::Behaviour {
 public:
  virtual void RemoveAllPlayers() = 0;
};

}  // namespace multiplayer
