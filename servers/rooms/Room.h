#pragma once
// A room: its options and properties, its players (active, or inactive within their time-to-live), its
// network objects, its master and the level its master loaded.
#include <cstdint>
#include <bitset>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/rooms/protocol/Messages.h"
#include "platform/rooms/protocol/Value.h"

namespace rooms::server {

struct Session;

struct Member {
  int actor = 0;
  std::string nickname;
  Properties properties;
  std::string accountId;       // only this account takes the slot back
  Session* session = nullptr;  // null while inactive
  std::int64_t inactiveSinceMs = 0;
  std::string rejoinToken;
  bool active() const { return session != nullptr; }
};

class Room {
 public:
  Room(std::string name, const CreateRoom& options, int maxPlayers, int playerTtlMs);

  const std::string& name() const { return name_; }
  bool open = true;
  bool visible = true;
  int maxPlayers = 0;
  int playerTtlMs = 0;
  Properties properties;
  std::vector<std::string> lobbyKeys;
  int master = 0;
  std::string level;
  std::map<int, ViewRecord> views;
  // The room's rules, declared at creation: the server knows nothing of what the codes and names mean.
  std::bitset<256> masterOnlyEvents;
  std::set<std::string, std::less<>> ownerOnlyCalls;

  // Slots: active and inactive players. A full room takes no new player.
  bool full() const { return static_cast<int>(members_.size()) >= maxPlayers; }
  bool empty() const { return members_.empty(); }
  int activeCount() const { return static_cast<int>(active_.size()); }
  const std::map<int, Member>& members() const { return members_; }
  Member* find(int actor);
  Member* findByToken(const std::string& token);
  // The sessions of the active players, in actor order: the receivers of everything the room relays.
  const std::vector<Session*>& activeSessions() const { return active_; }

  Member& add(Session& session, std::string rejoinToken);
  void attach(Member& member, Session& session);
  void detach(Member& member, std::int64_t nowMs);  // becomes inactive
  void remove(int actor);
  // The active player with the lowest actor number, or 0 when nobody is active.
  int firstActiveActor() const;
  std::vector<int> viewsOwnedBy(int actor) const;
  int viewCountOf(int actor) const;

  PlayerRecord record(const Member& member) const;
  RoomEntry lobbyEntry() const;
  RoomJoined snapshot(const Member& joiner, bool created) const;

 private:
  void rebuildActive();

  std::string name_;
  std::map<int, Member> members_;
  std::vector<Session*> active_;
  int nextActor_ = 1;
};

}  // namespace rooms::server
