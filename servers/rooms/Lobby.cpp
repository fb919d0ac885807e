// The lobby: who receives room-list updates, and which entries changed since the last update.
#include <algorithm>

#include "servers/rooms/ServerCore.h"

#include "platform/rooms/protocol/ErrorCodes.h"

namespace rooms::server {

void ServerCore::handle(Session& s, const JoinLobby&) {
  if (s.room) return fail(s, MessageType::JoinLobby, error::AlreadyInRoom, "leave the room to join the lobby");
  // A repeated join adds no second entry to the lobby, but the session still gets a fresh full
  // list.
  if (!s.inLobby) {
    s.inLobby = true;
    lobby_.push_back(&s);
  }
  outbox_.send(s, LobbyJoined{});
  RoomList list;
  for (const auto& [name, room] : rooms_) {
    if (room->visible) list.rooms.push_back(room->lobbyEntry());
  }
  outbox_.send(s, list);
}

void ServerCore::handle(Session& s, const LeaveLobby&) {
  leaveLobby(s);
  outbox_.send(s, LobbyLeft{});
}

void ServerCore::leaveLobby(Session& s) {
  if (!s.inLobby) return;
  s.inLobby = false;
  lobby_.erase(std::remove(lobby_.begin(), lobby_.end(), &s), lobby_.end());
}

// Keeping the name rather than a pointer lets the change outlive the room, so a removal can still
// be reported.
void ServerCore::markListChanged(const Room& room) { changedRooms_.insert(room.name()); }

void ServerCore::flushRoomList() {
  if (changedRooms_.empty()) return;
  if (!lobby_.empty()) {
    RoomList list;
    for (const auto& name : changedRooms_) {
      auto it = rooms_.find(name);
      if (it != rooms_.end() && it->second->visible) {
        list.rooms.push_back(it->second->lobbyEntry());
      } else {
        // Removed and hidden rooms look alike to the lobby: a zeroed entry with the last flag set.
        list.rooms.push_back(RoomEntry{name, 0, 0, false, {}, true});
      }
    }
    outbox_.sendToAll(lobby_, nullptr, list, true);
  }
  // Cleared even when nobody is listening, because a later joiner receives the full list anyway.
  changedRooms_.clear();
}

}  // namespace rooms::server
