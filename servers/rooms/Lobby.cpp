// The lobby: who receives room-list updates, and which entries changed since the last update.
#include <algorithm>

#include "servers/rooms/ServerCore.h"

#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/Limits.h"

namespace rooms::server {
namespace {

constexpr std::size_t MaxEntriesPerPage = 1000;

// At least the entry's encoded size: strings with their longest header, numbers at their widest.
std::size_t encodedBound(const RoomEntry& entry) {
  std::size_t bytes = 32 + entry.name.size();
  for (const auto& [key, value] : entry.properties) {
    const auto* text = std::get_if<std::string>(&value);
    bytes += key.size() + 5 + (text ? text->size() + 5 : 9);
  }
  return bytes;
}

}  // namespace

void ServerCore::sendRoomList(std::span<Session* const> to, std::vector<RoomEntry> entries) {
  // Pages keep every message far below the client's limits however many rooms there are; the client puts
  // the pages of one list together before it shows them.
  std::size_t first = 0;
  do {
    RoomList page;
    std::size_t bytes = 0, end = first;
    while (end < entries.size() && end - first < MaxEntriesPerPage &&
           (end == first || bytes + encodedBound(entries[end]) <= limits::MaxRoomListPageBytes)) {
      bytes += encodedBound(entries[end++]);
    }
    page.rooms.assign(std::make_move_iterator(entries.begin() + static_cast<std::ptrdiff_t>(first)),
                      std::make_move_iterator(entries.begin() + static_cast<std::ptrdiff_t>(end)));
    page.last = end == entries.size();
    outbox_.sendToAll(to, nullptr, page, true);
    first = end;
  } while (first < entries.size());
}

void ServerCore::handle(Session& s, const JoinLobby&) {
  if (s.room) return fail(s, MessageType::JoinLobby, error::AlreadyInRoom, "leave the room to join the lobby");
  if (!s.inLobby) {
    s.inLobby = true;
    lobby_.push_back(&s);
  }
  outbox_.send(s, LobbyJoined{});
  std::vector<RoomEntry> entries;
  for (const auto& [name, room] : rooms_) {
    if (room->visible) entries.push_back(room->lobbyEntry());
  }
  Session* receiver = &s;
  sendRoomList({&receiver, 1}, std::move(entries));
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
    std::vector<RoomEntry> entries;
    for (const auto& name : changedRooms_) {
      auto it = rooms_.find(name);
      if (it != rooms_.end() && it->second->visible) {
        entries.push_back(it->second->lobbyEntry());
      } else {
        entries.push_back(RoomEntry{name, 0, 0, false, {}, true});
      }
    }
    sendRoomList(lobby_, std::move(entries));
  }
  changedRooms_.clear();
}

}  // namespace rooms::server
