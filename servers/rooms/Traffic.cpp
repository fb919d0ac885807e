// What players send each other inside a room: properties, flags, events, remote calls, network objects,
// state streams and the level. The sender is always the actor the server knows for the connection.
#include "servers/rooms/ServerCore.h"

#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/ProtocolVersion.h"

namespace rooms::server {
namespace {

// Merges a write into `stored` unless the result would hold too many keys. Returns the written entries.
std::optional<Properties> mergeWithinLimit(Properties& stored, const Properties& changes) {
  if (changes.size() > limits::MaxPropertiesPerWrite) return std::nullopt;
  // The merge runs on a copy because the total is known only afterwards; a refused write leaves
  // stored as it was. With 60 keys held, 5 new ones make 65 and are refused, while 5 that
  // overwrite held keys pass.
  Properties merged = stored;
  Properties written = mergeProperties(merged, changes);
  if (merged.size() > limits::MaxPropertiesPerOwner) return std::nullopt;
  stored = std::move(merged);
  return written;
}

// The length is in bytes, not characters: a name of 128 bytes passes and one of 129 does not, so
// non-ASCII UTF-8 text reaches the limit sooner.
bool validName(const std::string& name) { return !name.empty() && name.size() <= limits::MaxNameBytes; }

}  // namespace

void ServerCore::handle(Session& s, const SetPlayerProperties& m) {
  const auto op = MessageType::SetPlayerProperties;
  // This has to come first: the lines below follow s.room without a check of their own.
  if (!requireRoom(s, op)) return;
  auto written = mergeWithinLimit(s.room->find(s.actor)->properties, m.changes);
  if (!written) return fail(s, op, error::InvalidRequest, "a write holds at most 32 and a player at most 64 properties");
  broadcast(*s.room, PlayerPropertiesChanged{s.actor, std::move(*written)});
}

void ServerCore::handle(Session& s, const SetRoomProperties& m) {
  const auto op = MessageType::SetRoomProperties;
  if (!requireMaster(s, op)) return;
  Room& room = *s.room;
  auto written = mergeWithinLimit(room.properties, m.changes);
  if (!written) return fail(s, op, error::InvalidRequest, "a write holds at most 32 and a room at most 64 properties");
  // The list is marked only when the write touches a key named in lobbyKeys, and one such key is
  // enough. The loop must precede the broadcast, which moves the entries out of written.
  for (const auto& key : room.lobbyKeys) {
    if (written->count(key)) {
      markListChanged(room);
      break;
    }
  }
  broadcast(room, RoomPropertiesChanged{std::move(*written)});
}

void ServerCore::handle(Session& s, const SetRoomFlags& m) {
  if (!requireMaster(s, MessageType::SetRoomFlags)) return;
  Room& room = *s.room;
  // An absent flag keeps its value, yet the broadcast carries both, so a receiver needs no earlier
  // state to apply it.
  if (m.open) room.open = *m.open;
  if (m.visible) room.visible = *m.visible;
  broadcast(room, RoomFlagsChanged{room.open, room.visible});
  markListChanged(room);
}

void ServerCore::handle(Session& s, const RaiseEvent& m) {
  const auto op = MessageType::RaiseEvent;
  if (!requireRoom(s, op)) return;
  if (m.target > 1) return fail(s, op, error::InvalidRequest, "event target must be 0 (all) or 1 (others)");
  if (m.content.size() > limits::MaxArguments) return fail(s, op, error::InvalidRequest, "more than 16 content values");
  // An event is refused only when its code is marked master-only in this room and the sender is
  // not the master; other codes are open to any actor in the room.
  if (s.room->masterOnlyEvents.test(m.code) && s.room->master != s.actor) {
    return fail(s, op, error::NotAllowed, "only the master client may raise event " + std::to_string(m.code) + " here");
  }
  // Target 1 names the sender's session as the one to leave out; target 0 leaves out nobody, so
  // the sender gets its own event back.
  broadcast(*s.room, EventRaised{m.code, s.actor, m.content}, m.target == 1 ? &s : nullptr);
}

void ServerCore::handle(Session& s, const RemoteCall& m) {
  const auto op = MessageType::RemoteCall;
  if (!requireRoom(s, op)) return;
  if (!validName(m.method)) return fail(s, op, error::InvalidRequest, "method name must be 1 to 128 bytes");
  if (m.target > 1) return fail(s, op, error::InvalidRequest, "call target must be 0 (all) or 1 (others)");
  if (m.args.size() > limits::MaxArguments) return fail(s, op, error::InvalidRequest, "more than 16 arguments");
  auto view = s.room->views.find(m.viewId);
  if (view == s.room->views.end()) {
    return fail(s, op, error::InvalidRequest, "no network view " + std::to_string(m.viewId) + " in this room");
  }
  // The owner may call any method on its view; others are held back only for the methods listed in
  // ownerOnlyCalls.
  if (view->second.owner != s.actor && s.room->ownerOnlyCalls.count(m.method)) {
    return fail(s, op, error::NotAllowed,
                "only the owner of view " + std::to_string(m.viewId) + " may call \"" + m.method + "\" here");
  }
  // The caller's own copy already ran the call; the server only relays it to the others.
  broadcast(*s.room, RemoteCallReceived{m.viewId, m.method, s.actor, m.args}, &s);
}

void ServerCore::handle(Session& s, const Instantiate& m) {
  const auto op = MessageType::Instantiate;
  if (!requireRoom(s, op)) return;
  Room& room = *s.room;
  if (!validName(m.templateName)) return fail(s, op, error::InvalidRequest, "template name must be 1 to 128 bytes");
  // The division yields the actor an id belongs to. Were ViewIdsPerActor 1000, actor 3 could use
  // 3001 to 3999: 3000 leaves remainder 0 and 4001 / 1000 gives 4, so both are refused. Separate
  // ranges let clients pick ids themselves without clashing with each other.
  if (m.viewId <= 0 || m.viewId / ViewIdsPerActor != s.actor || m.viewId % ViewIdsPerActor == 0) {
    return fail(s, op, error::NotAllowed, "view id " + std::to_string(m.viewId) + " is outside the sender's range");
  }
  if (room.views.count(m.viewId)) {
    return fail(s, op, error::InvalidRequest, "view id " + std::to_string(m.viewId) + " exists");
  }
  // Tested before the insert, hence the >=: with 63 objects the new one becomes the 64th, with 64
  // it is refused.
  if (room.viewCountOf(s.actor) >= limits::MaxViewsPerActor) {
    return fail(s, op, error::InvalidRequest, "a player owns at most 64 network objects");
  }
  ViewRecord view{m.viewId, s.actor, m.templateName, m.position, m.rotation};
  room.views.emplace(m.viewId, view);
  broadcast(room, Instantiated{view}, &s);
}

void ServerCore::handle(Session& s, const Destroy& m) {
  const auto op = MessageType::Destroy;
  if (!requireRoom(s, op)) return;
  auto it = s.room->views.find(m.viewId);
  // An unknown view and another player's view get the same answer.
  if (it == s.room->views.end() || it->second.owner != s.actor) {
    return fail(s, op, error::NotAllowed, "only the owner may destroy view " + std::to_string(m.viewId));
  }
  s.room->views.erase(it);
  broadcast(*s.room, Destroyed{m.viewId}, &s);
}

void ServerCore::handle(Session& s, const StreamWrite& m) {
  // Unreliable traffic gets no answer: a write the sender may not make is dropped and counted.
  if (!s.room) {
    stats_.notAllowed++;
    return;
  }
  auto it = s.room->views.find(m.viewId);
  if (it == s.room->views.end() || it->second.owner != s.actor) {
    stats_.notAllowed++;
    return;
  }
  // Half the sender's round trip before receipt is the best estimate of when it sent the update.
  StreamRelayed relayed{m.viewId, s.actor, now() - s.roundTripMs / 2, m.payload};
  // A write handled at 10000 from a sender with a round trip of 80 ms carries the time 9960.
  outbox_.sendToAll(s.room->activeSessions(), &s, relayed, false);
}

void ServerCore::handle(Session& s, const LoadLevel& m) {
  const auto op = MessageType::LoadLevel;
  if (!requireMaster(s, op)) return;
  if (!validName(m.level)) return fail(s, op, error::InvalidRequest, "level name must be 1 to 128 bytes");
  // The level is stored before the others are told, so the room's record is already current when
  // the message goes out.
  s.room->level = m.level;
  broadcast(*s.room, LevelChanged{m.level}, &s);
}

}  // namespace rooms::server
