/*
 * Keeps a room's member slots and the links between slots and sessions. The member map, ordered by
 * actor number, is the source of truth; the list of active sessions is rebuilt from it after each
 * attach, detach or removal. Attaching sets pointers both ways, and detaching or removing clears
 * the session's side, so a session's room and actor always change together. The record, lobby and
 * snapshot methods copy this state into messages.
 */
#include "servers/rooms/Room.h"

#include "servers/rooms/Session.h"

namespace rooms::server {

Room::Room(std::string name, const CreateRoom& options, int maxPlayersLimit, int ttlMs)
    : open(options.open),
      visible(options.visible),
      maxPlayers(maxPlayersLimit),
      playerTtlMs(ttlMs),
      properties(options.properties),
      lobbyKeys(options.lobbyKeys),
      ownerOnlyCalls(options.ownerOnlyCalls.begin(), options.ownerOnlyCalls.end()),
      name_(std::move(name)) {
  // An eight-bit code is at most 255, so it always fits the 256-bit set.
  for (std::uint8_t code : options.masterOnlyEvents) masterOnlyEvents.set(code);
}

Member* Room::find(int actor) {
  auto it = members_.find(actor);
  return it == members_.end() ? nullptr : &it->second;
}

Member* Room::findByToken(const std::string& token) {
  // A join without a token must not match any slot.
  if (token.empty()) return nullptr;
  for (auto& [actor, member] : members_) {
    if (member.rejoinToken == token) return &member;
  }
  return nullptr;
}

// Actor numbers start at 1 and are not reused: if actor 1 leaves, the next player is 2. That
// leaves 0 free to mean nobody. Capacity is the caller's check.
Member& Room::add(Session& session, std::string rejoinToken) {
  Member& member = members_[nextActor_];
  member.actor = nextActor_++;
  member.nickname = session.nickname;
  member.accountId = session.accountId;
  member.rejoinToken = std::move(rejoinToken);
  attach(member, session);
  return member;
}

void Room::attach(Member& member, Session& session) {
  member.session = &session;
  // Taken again on a rejoin, since the new session may carry another nickname.
  member.nickname = session.nickname;
  session.room = this;
  session.actor = member.actor;
  rebuildActive();
}

// The slot keeps its actor number, properties, account and token, and still counts towards the
// room's capacity.
void Room::detach(Member& member, std::int64_t nowMs) {
  if (member.session) {
    member.session->room = nullptr;
    member.session->actor = 0;
  }
  member.session = nullptr;
  member.inactiveSinceMs = nowMs;
  rebuildActive();
}

void Room::remove(int actor) {
  auto it = members_.find(actor);
  if (it == members_.end()) return;
  if (it->second.session) {
    it->second.session->room = nullptr;
    it->second.session->actor = 0;
  }
  members_.erase(it);
  rebuildActive();
}

// The list follows the map's order, so its front has the lowest number.
int Room::firstActiveActor() const { return active_.empty() ? 0 : active_.front()->actor; }

std::vector<int> Room::viewsOwnedBy(int actor) const {
  std::vector<int> ids;
  for (const auto& [id, view] : views) {
    if (view.owner == actor) ids.push_back(id);
  }
  return ids;
}

int Room::viewCountOf(int actor) const { return static_cast<int>(viewsOwnedBy(actor).size()); }

PlayerRecord Room::record(const Member& member) const {
  return PlayerRecord{member.actor, member.nickname, member.properties, !member.active()};
}

RoomEntry Room::lobbyEntry() const {
  RoomEntry entry{name_, activeCount(), maxPlayers, open, {}, false};
  for (const auto& key : lobbyKeys) {
    auto it = properties.find(key);
    // A lobby key the room has no property for is left out of the entry.
    if (it != properties.end()) entry.properties.emplace(it->first, it->second);
  }
  return entry;
}

RoomJoined Room::snapshot(const Member& joiner, bool created) const {
  RoomJoined joined;
  joined.created = created;
  joined.actor = joiner.actor;
  joined.rejoinToken = joiner.rejoinToken;
  joined.name = name_;
  joined.open = open;
  joined.visible = visible;
  joined.maxPlayers = maxPlayers;
  joined.playerTtlMs = playerTtlMs;
  joined.properties = properties;
  joined.lobbyKeys = lobbyKeys;
  joined.master = master;
  // Inactive slots are included, marked as such in their records.
  for (const auto& [actor, member] : members_) joined.players.push_back(record(member));
  for (const auto& [id, view] : views) joined.views.push_back(view);
  joined.level = level;
  return joined;
}

void Room::rebuildActive() {
  active_.clear();
  for (auto& [actor, member] : members_) {
    if (member.session) active_.push_back(member.session);
  }
}

}  // namespace rooms::server
