// Entering and leaving rooms: create, join by name, join random, rejoin a kept slot, leave, close by the master,
// and the expiry of inactive slots.
#include "servers/rooms/ServerCore.h"

#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/ProtocolVersion.h"

namespace rooms::server {

// Validates everything before changing any state, so a failed request leaves the session where it
// was, still in the lobby if it was there. On success the creator enters as the first member.
void ServerCore::handle(Session& s, const CreateRoom& m) {
  const auto op = MessageType::CreateRoom;
  if (s.room) return fail(s, op, error::AlreadyInRoom, "already in room \"" + s.room->name() + "\"");
  if (m.name.size() > limits::MaxNameBytes) return fail(s, op, error::InvalidRequest, "room name longer than 128 bytes");
  if (m.maxPlayers < 0 || m.maxPlayers > config_.maxPlayersPerRoom) {
    return fail(s, op, error::InvalidRequest,
                "maximum players must be 0.." + std::to_string(config_.maxPlayersPerRoom));
  }
  if (m.playerTtlMs < -1 || m.playerTtlMs > config_.maxPlayerTtlMs) {
    return fail(s, op, error::InvalidRequest,
                "player time-to-live must be -1.." + std::to_string(config_.maxPlayerTtlMs) + " ms");
  }
  if (m.properties.size() > limits::MaxPropertiesPerOwner) {
    return fail(s, op, error::InvalidRequest, "more than 64 room properties");
  }
  if (m.masterOnlyEvents.size() > limits::MaxRoomRules || m.ownerOnlyCalls.size() > limits::MaxRoomRules) {
    return fail(s, op, error::InvalidRequest, "a room declares at most 64 master-only events and 64 owner-only calls");
  }
  for (const auto& method : m.ownerOnlyCalls) {
    if (method.empty() || method.size() > limits::MaxNameBytes) {
      return fail(s, op, error::InvalidRequest, "an owner-only call name must be 1 to 128 bytes");
    }
  }
  if (rooms_.size() >= static_cast<std::size_t>(config_.maxRooms)) {
    return fail(s, op, error::TooManyRooms, "the server holds its maximum number of rooms");
  }
  // An unnamed room gets a generated token as its name, and that name goes through the same
  // uniqueness check as a chosen one.
  std::string name = m.name.empty() ? newToken() : m.name;
  if (rooms_.count(name)) return fail(s, op, error::RoomNameTaken, "a room named \"" + name + "\" exists");
  // Taken after all the other checks, so a request refused for a bad option or a taken name costs
  // nothing from the budget.
  if (!s.roomBudget.take(now())) {
    return fail(s, op, error::OverLimit,
                "a connection creates at most " + std::to_string(config_.roomsPerMinute) + " rooms a minute");
  }

  CreateRoom options = m;
  // Null values are dropped, so the room starts without those keys.
  std::erase_if(options.properties, [](const auto& entry) { return std::holds_alternative<std::monostate>(entry.second); });
  // 0 asks for the server's cap. For the time-to-live below, -1 asks for the server's default,
  // while 0 stays 0 and means that slots are not kept.
  int maxPlayers = m.maxPlayers == 0 ? config_.maxPlayersPerRoom : m.maxPlayers;
  int ttl = m.playerTtlMs < 0 ? config_.defaultPlayerTtlMs : m.playerTtlMs;
  auto room = std::make_unique<Room>(name, options, maxPlayers, ttl);
  Room& created = *room;
  rooms_.emplace(name, std::move(room));
  log_.info(who(s) + " created room \"" + name + "\" for " + std::to_string(maxPlayers) + " players");
  enter(s, created, true);
}

void ServerCore::handle(Session& s, const JoinRoom& m) {
  const auto op = MessageType::JoinRoom;
  if (s.room) return fail(s, op, error::AlreadyInRoom, "already in room \"" + s.room->name() + "\"");
  auto it = rooms_.find(m.name);
  if (it == rooms_.end()) return fail(s, op, error::RoomNotFound, "no room named \"" + m.name + "\"");
  Room& room = *it->second;
  // Comes before the open and full checks: a returning player already holds one of the room's
  // slots, so it may come back to a closed or full room. A token that matches no slot falls
  // through to an ordinary join.
  if (Member* member = room.findByToken(m.rejoinToken)) {
    // The token alone is not enough: it may have been seen on the way. The slot is the account's.
    if (member->accountId != s.accountId) {
      log_.warning(who(s) + " presented the rejoin token of another account's slot in \"" + m.name + "\"");
      return fail(s, op, error::NotAllowed, "that slot belongs to another account");
    }
    return rejoin(s, room, *member);
  }
  if (!room.open) return fail(s, op, error::RoomClosed, "room \"" + m.name + "\" is closed");
  if (room.full()) return fail(s, op, error::RoomFull, "room \"" + m.name + "\" is full");
  enter(s, room, false);
}

void ServerCore::handle(Session& s, const JoinRandomRoom& m) {
  const auto op = MessageType::JoinRandomRoom;
  if (s.room) return fail(s, op, error::AlreadyInRoom, "already in room \"" + s.room->name() + "\"");
  if (m.maxPlayers < 0) return fail(s, op, error::InvalidRequest, "maximum players must not be negative");
  std::vector<Room*> matches;
  for (auto& [name, room] : rooms_) {
    if (room->open && room->visible && !room->full() && (m.maxPlayers == 0 || room->maxPlayers == m.maxPlayers) &&
        containsAll(room->properties, m.expected)) {
      matches.push_back(room.get());
    }
  }
  if (matches.empty()) return fail(s, op, error::NoMatchFound, "no open room matches");
  // The upper bound is inclusive, hence size() - 1; the empty check above keeps it from wrapping
  // around.
  std::uniform_int_distribution<std::size_t> pick(0, matches.size() - 1);
  enter(s, *matches[pick(random_)], false);
}

// Callers have already checked that the session is in no room and, for an existing room, that it
// is open and has a free slot. The member is added and the master settled before the snapshot, so
// the joiner's copy lists itself and names a master. The others get only the PlayerJoined record.
void ServerCore::enter(Session& s, Room& room, bool created) {
  leaveLobby(s);
  Member& member = room.add(s, newToken());
  // 0 means no master: the room is new, or its remaining slots are all inactive.
  if (room.master == 0) room.master = member.actor;
  outbox_.send(s, room.snapshot(member, created));
  broadcast(room, PlayerJoined{room.record(member)}, &s);
  markListChanged(room);
  log_.info(who(s) + " joined as \"" + member.nickname + "\"");
}

void ServerCore::rejoin(Session& s, Room& room, Member& member) {
  if (member.active()) {
    // The same player on a new connection while the old one has not timed out yet: the new one takes the slot.
    Session& old = *member.session;
    leave(old, true);
    outbox_.send(old, RoomLeft{});
  }
  leaveLobby(s);
  room.attach(member, s);
  // If everybody had been away, the master is 0 and the returning player is elected here. This
  // follows attach, since only active players qualify, and precedes the snapshot, which carries
  // the master.
  electMasterIfNeeded(room);
  outbox_.send(s, room.snapshot(member, false));
  broadcast(room, PlayerJoined{room.record(member)}, &s);
  markListChanged(room);
  log_.info(who(s) + " came back to its slot");
}

void ServerCore::handle(Session& s, const LeaveRoom& m) {
  if (!requireRoom(s, MessageType::LeaveRoom)) return;
  leave(s, m.becomeInactive);
  outbox_.send(s, RoomLeft{});
}

// Takes the session out of its room, which must not be null, and keeps the slot only if asked to
// and the room's time-to-live is above 0. The actor number is copied first because detach and
// remove reset it to 0 in the session. The room may be destroyed by the last call, so nothing may
// use it after that.
void ServerCore::leave(Session& s, bool becomeInactive) {
  Room& room = *s.room;
  int actor = s.actor;
  log_.info(who(s) + (becomeInactive && room.playerTtlMs > 0 ? " left, slot kept" : " left"));
  // The leaver's objects go at once, kept slot or not: the others must stop counting them.
  removeViewsOf(room, actor);
  bool keep = becomeInactive && room.playerTtlMs > 0;
  if (keep) {
    room.detach(*room.find(actor), now());
  } else {
    room.remove(actor);
  }
  // Sent after the detach or removal, when the leaver is no longer among the room's active
  // sessions.
  broadcast(room, PlayerLeft{actor, keep});
  electMasterIfNeeded(room);
  markListChanged(room);
  removeRoomIfEmpty(room);
}

void ServerCore::handle(Session& s, const CloseConnection& m) {
  const auto op = MessageType::CloseConnection;
  if (!requireMaster(s, op)) return;
  if (m.actor == s.actor) return fail(s, op, error::NotAllowed, "the master cannot close its own connection");
  Member* target = s.room->find(m.actor);
  if (!target || !target->active()) {
    return fail(s, op, error::InvalidRequest, "no active player with actor number " + std::to_string(m.actor));
  }
  // Taken before leave(), which erases the member that `target` points to; the session itself
  // lives on.
  Session& victim = *target->session;
  log_.info(who(s) + " closes the connection of actor " + std::to_string(m.actor));
  leave(victim, false);
  outbox_.close(victim, error::ClosedByMaster, "the master client closed your connection");
  // Set after the goodbye has been sent, because the outbox skips sessions that are marked as
  // closing.
  victim.closing = true;
}

void ServerCore::removeViewsOf(Room& room, int actor) {
  // viewsOwnedBy returns a copy of the ids, so erasing from the views inside the loop is fine. The
  // owner's own session, if it still has one, is left out of the broadcast.
  for (int id : room.viewsOwnedBy(actor)) {
    room.views.erase(id);
    broadcast(room, Destroyed{id}, room.find(actor) ? room.find(actor)->session : nullptr);
  }
}

// Keeps the current master for as long as it is active, even when a lower actor number comes back.
// Otherwise the lowest active actor takes over, or 0 when nobody is active, which is not
// announced.
void ServerCore::electMasterIfNeeded(Room& room) {
  Member* master = room.find(room.master);
  if (master && master->active()) return;
  int next = room.firstActiveActor();
  if (next == room.master) return;
  room.master = next;
  if (next != 0) {
    broadcast(room, MasterChanged{next});
    log_.info("room \"" + room.name() + "\": actor " + std::to_string(next) + " is the master client");
  }
}

// A room with only inactive slots is not empty and stays until they expire. Once this erases the
// room, the caller's reference dangles.
void ServerCore::removeRoomIfEmpty(Room& room) {
  if (!room.empty()) return;
  log_.info("room \"" + room.name() + "\" removed");
  // Marked by name before the erase; the next list flush no longer finds the room and reports it
  // as removed.
  markListChanged(room);
  rooms_.erase(room.name());
}

// Works in two passes, because removing a slot or a room while iterating over its container would
// invalidate the loop. With a time-to-live of 30000, a slot inactive since 100000 goes at 130000.
// Only inactive slots are removed, so no election is needed.
void ServerCore::expireInactiveSlots() {
  std::vector<Room*> emptied;
  for (auto& [name, room] : rooms_) {
    std::vector<int> expired;
    for (const auto& [actor, member] : room->members()) {
      if (!member.active() && now() - member.inactiveSinceMs >= room->playerTtlMs) expired.push_back(actor);
    }
    for (int actor : expired) {
      room->remove(actor);
      broadcast(*room, PlayerExpired{actor});
      log_.info("room \"" + name + "\": slot of actor " + std::to_string(actor) + " expired");
    }
    if (!expired.empty()) markListChanged(*room);
    if (room->empty()) emptied.push_back(room.get());
  }
  for (Room* room : emptied) removeRoomIfEmpty(*room);
}

}  // namespace rooms::server
