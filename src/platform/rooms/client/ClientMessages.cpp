// What the client does with each server message: update its picture of the lobby and room, then call back.
#include "platform/rooms/client/RoomClientImpl.h"
#include "platform/rooms/protocol/ErrorCodes.h"

namespace rooms {
namespace {

// Applies decoded server messages to the client's state, one apply() overload per message type.
// The usual order is to check that the message still fits the state, update the room, views or
// lobby, and only then call listeners, so that they see the finished change. Room messages that
// arrive when no room is held are mostly dropped without a word. Listeners get copies of players
// and views, as a callback may change the containers. Remote calls for views without a handler are
// held, and deliverHeldCalls() replays them in order.
Player toPlayer(const PlayerRecord& r, int localActor) {
  return Player{r.actor, r.nickname, r.properties, r.inactive, r.actor == localActor};
}

// Turns the server's numeric cause into the reason listeners get. A code not listed here counts as
// a protocol error, so a newer server's unknown cause still ends in a defined reason.
DisconnectReason reasonOf(int cause) {
  switch (cause) {
    case error::ProtocolMismatch:
    case error::ApplicationMismatch:
    case error::TicketRefused:
    case error::InvalidNickname: return DisconnectReason::Refused;
    case error::ServerShutdown: return DisconnectReason::ServerShutdown;
    case error::ClosedByMaster: return DisconnectReason::ClosedByMaster;
    case error::WrongRegion: return DisconnectReason::RegionMismatch;
    default: return DisconnectReason::ProtocolError;
  }
}

}  // namespace

// Serves both directions: the type of an outgoing message that is too large and the operation a
// server failure refers to. A value not listed, even one outside the enum, reads as "operation".
const char* operationName(std::uint8_t type) {
  switch (static_cast<MessageType>(type)) {
    case MessageType::Hello: return "hello";
    case MessageType::JoinLobby: return "join lobby";
    case MessageType::SetNickname: return "set nickname";
    case MessageType::SetPlayerProperties: return "set player properties";
    case MessageType::SetRoomProperties: return "set room properties";
    case MessageType::SetRoomFlags: return "set room open/visible";
    case MessageType::RaiseEvent: return "raise event";
    case MessageType::RemoteCall: return "remote call";
    case MessageType::Instantiate: return "instantiate";
    case MessageType::Destroy: return "destroy";
    case MessageType::LoadLevel: return "load level";
    case MessageType::CloseConnection: return "close connection";
    case MessageType::LeaveRoom: return "leave room";
    default: return "operation";
  }
}

// Null without a room or for an unknown actor. The pointer leads into room->players and dies with
// that entry or the room, which is why the callers copy the player before they erase it or call
// listeners.
Player* RoomClient::Impl::player(int actor) {
  if (!room) return nullptr;
  auto it = room->players.find(actor);
  return it == room->players.end() ? nullptr : &it->second;
}

void RoomClient::Impl::apply(const Welcome& m) {
  // A Welcome counts only as the answer to a hello. One in a later phase would otherwise replace
  // the keys of a running session.
  if (state != ClientState::Authenticating) return;
  // Checked before any key is derived, so a wrong entry in the region list ends here and no
  // session starts with the wrong server.
  if (m.region != region) {
    log(LogLevel::Error, "the server at region \"" + region + "\" serves region \"" + m.region + "\"");
    transport.close();
    finishDisconnect(DisconnectReason::RegionMismatch,
                     "the server for region \"" + region + "\" serves region \"" + m.region + "\"");
    return;
  }
  // Combines the key pair made in requestTicket() for this attempt with the server's public key.
  // No result means that key was unusable, and going on would leave the session in clear.
  auto keys = clientSessionKeys(exchange, m.serverKey.bytes);
  if (!keys) {
    transport.close();
    finishDisconnect(DisconnectReason::ProtocolError, "the server's welcome holds no usable key");
    return;
  }
  // From here on send() seals everything. This and the new state come before the callback, so
  // requests made in onConnectedToMaster are sealed and pass requireReady().
  cipher.emplace(*keys);
  // The start of the phase serves as the sending time, so this first sample also contains the wait
  // for the ticket. The four time requests set up below soon add samples measured more tightly.
  timeSync.addSample(phaseStartedMs, m.serverTimeMs, clock());
  state = ClientState::ConnectedToMaster;
  initialTimeRequests = 4;
  log(LogLevel::Info, "connected to region \"" + region + "\"");
  listeners.dispatch([](RoomListener& l) { l.onConnectedToMaster(); });
}

// Only remembers the reason. The connection ends when the transport reports it, and
// onTransportDisconnected() then passes this on in place of a general loss.
void RoomClient::Impl::apply(const Goodbye& m) {
  goodbye = DisconnectCause{reasonOf(m.cause), m.message};
  log(LogLevel::Warning, "the server closes the connection: " + m.message);
}

// The reply carries the client's sending time itself, so no list of open requests is kept.
void RoomClient::Impl::apply(const TimeReply& m) { timeSync.addSample(m.clientTimeMs, m.serverTimeMs, clock()); }

void RoomClient::Impl::apply(const LobbyJoined&) {
  lobby = true;
  // Pages of a list cut short by leaving the lobby are still here and must not mix with the new
  // one.
  listPages.clear();
  listeners.dispatch([](RoomListener& l) { l.onJoinedLobby(); });
}

void RoomClient::Impl::apply(const LobbyLeft&) {
  lobby = false;
  listeners.dispatch([](RoomListener& l) { l.onLeftLobby(); });
}

// Collects a list that may span several messages. Pages of 50, 50 and 20 rooms, the third marked
// last, give one onRoomListUpdate with 120 entries; removed rooms stay in it, flagged as such.
void RoomClient::Impl::apply(const RoomList& m) {
  if (!lobby) return;
  for (const auto& e : m.rooms) {
    listPages.push_back(RoomInfo{e.name, e.playerCount, e.maxPlayers, e.open, e.properties, e.removed});
  }
  if (!m.last) return;  // the rest of this list follows
  // Taken out before the callback, so the list stays intact if a listener's action clears
  // listPages.
  std::vector<RoomInfo> list = std::move(listPages);
  listPages.clear();
  listeners.dispatch([&](RoomListener& l) { l.onRoomListUpdate(list); });
}

void RoomClient::Impl::apply(const OperationFailed& m) {
  log(LogLevel::Warning, std::string(operationName(m.operation)) + " failed (" + std::to_string(m.code) + "): " + m.message);
  // The three ways into a room have callbacks of their own; the other failures share
  // onOperationFailed, which is given the operation's name.
  switch (static_cast<MessageType>(m.operation)) {
    case MessageType::CreateRoom:
      listeners.dispatch([&](RoomListener& l) { l.onCreateRoomFailed(m.code, m.message); });
      break;
    case MessageType::JoinRoom:
      listeners.dispatch([&](RoomListener& l) { l.onJoinRoomFailed(m.code, m.message); });
      break;
    case MessageType::JoinRandomRoom:
      listeners.dispatch([&](RoomListener& l) { l.onJoinRandomFailed(m.code, m.message); });
      break;
    default:
      listeners.dispatch([&](RoomListener& l) { l.onOperationFailed(operationName(m.operation), m.code, m.message); });
  }
}

// Builds the whole room before the first callback. Listeners then hear onCreatedRoom (creator
// only), onJoinedRoom, one onInstantiate per existing view, and the level comes last.
void RoomClient::Impl::apply(const RoomJoined& m) {
  lobby = false;  // the server takes a player in a room out of the lobby
  // Must be set before the players are added, since toPlayer() compares against it to mark the
  // local one.
  localActor = m.actor;
  room.emplace();
  room->name = m.name;
  room->isOpen = m.open;
  room->isVisible = m.visible;
  room->maxPlayers = m.maxPlayers;
  room->playerTtlMs = m.playerTtlMs;
  room->properties = m.properties;
  room->lobbyProperties = m.lobbyKeys;
  room->masterActor = m.master;
  room->level = m.level;
  for (const auto& p : m.players) room->players.emplace(p.actor, toPlayer(p, localActor));
  // Kept by room name and not cleared when the room or connection ends; joining the same room
  // again replaces the token.
  rejoinTokens[m.name] = m.rejoinToken;
  views.clear();
  nextViewSlot = 1;
  for (const auto& v : m.views) {
    views.emplace(v.viewId, InstantiationRecord{v.viewId, v.owner, v.templateName, v.position, v.rotation});
  }
  log(LogLevel::Info, std::string(m.created ? "created" : "joined") + " room \"" + m.name + "\" as actor " +
                          std::to_string(m.actor));
  if (m.created) listeners.dispatch([](RoomListener& l) { l.onCreatedRoom(); });
  listeners.dispatch([](RoomListener& l) { l.onJoinedRoom(); });
  std::vector<InstantiationRecord> existing;
  // Copied first because a listener may add or remove views, which would upset a loop over the map
  // itself.
  for (const auto& [id, record] : views) existing.push_back(record);
  for (const auto& record : existing) listeners.dispatch([&](RoomListener& l) { l.onInstantiate(record); });
  if (!m.level.empty()) followLevel(m.level);
}

void RoomClient::Impl::apply(const RoomLeft&) {
  // leaveRoomLocally() reads the room's name, so there must be a room.
  if (!room) return;
  leaveRoomLocally();
  listeners.dispatch([](RoomListener& l) { l.onLeftRoom(); });
  // The state is tested again because a listener may have disconnected in onLeftRoom. The lobby
  // has to be asked for anew, as joining the room ended it.
  if (wantLobby && state == ClientState::ConnectedToMaster) send(JoinLobby{});
}

// Needs a room. Views and held calls go with it, but the registered handlers stay.
void RoomClient::Impl::leaveRoomLocally() {
  log(LogLevel::Info, "left room \"" + room->name + "\"");
  room.reset();
  localActor = 0;
  views.clear();
  heldCalls.dropAll("the room was left");
}

void RoomClient::Impl::apply(const PlayerJoined& m) {
  if (!room) return;
  Player entered = toPlayer(m.player, localActor);
  // Assignment rather than insertion: a player returning under the same actor number replaces the
  // inactive entry.
  room->players[entered.actorNumber] = entered;
  listeners.dispatch([&](RoomListener& l) { l.onPlayerEntered(entered); });
}

void RoomClient::Impl::apply(const PlayerLeft& m) {
  Player* p = player(m.actor);
  if (!p) return;
  // Copied while p is still valid; the erase below would leave it dangling.
  Player left = *p;
  left.isInactive = m.inactive;
  // An inactive player keeps the slot and stays in the list until returning or until PlayerExpired
  // removes the entry. Otherwise the entry goes at once. Listeners get onPlayerLeft in both cases.
  if (m.inactive) {
    p->isInactive = true;
  } else {
    room->players.erase(m.actor);
  }
  listeners.dispatch([&](RoomListener& l) { l.onPlayerLeft(left); });
}

void RoomClient::Impl::apply(const PlayerExpired& m) {
  Player* p = player(m.actor);
  if (!p) return;
  Player expired = *p;
  room->players.erase(m.actor);
  listeners.dispatch([&](RoomListener& l) { l.onPlayerSlotExpired(expired); });
}

void RoomClient::Impl::apply(const PlayerPropertiesChanged& m) {
  Player* p = player(m.actor);
  if (!p) return;
  mergeProperties(p->properties, m.changed);
  Player updated = *p;
  // Listeners get the merged player together with the changed part alone, so they need not
  // compare.
  listeners.dispatch([&](RoomListener& l) { l.onPlayerPropertiesUpdate(updated, m.changed); });
}

void RoomClient::Impl::apply(const RoomPropertiesChanged& m) {
  if (!room) return;
  mergeProperties(room->properties, m.changed);
  listeners.dispatch([&](RoomListener& l) { l.onRoomPropertiesUpdate(m.changed); });
}

void RoomClient::Impl::apply(const RoomFlagsChanged& m) {
  if (!room) return;
  room->isOpen = m.open;
  room->isVisible = m.visible;
  listeners.dispatch([&](RoomListener& l) { l.onRoomFlagsChanged(m.open, m.visible); });
}

void RoomClient::Impl::apply(const MasterChanged& m) {
  if (!room) return;
  // Stored even if the actor is not in the list, as requireMaster() relies on it; only the
  // callback needs a known player.
  room->masterActor = m.actor;
  Player* p = player(m.actor);
  if (!p) return;
  Player master = *p;
  listeners.dispatch([&](RoomListener& l) { l.onMasterClientSwitched(master); });
}

void RoomClient::Impl::apply(const EventRaised& m) {
  if (!room) return;
  listeners.dispatch([&](RoomListener& l) { l.onEvent(m.code, m.sender, m.content); });
}

void RoomClient::Impl::apply(const RemoteCallReceived& m) {
  if (!room) return;
  auto it = handlers.find(m.viewId);
  // Earlier calls still held go first, so a view hears its calls in the order they were sent.
  if (it == handlers.end() || heldCalls.count(m.viewId) > 0) {
    // The arrival time goes along so that service() can expire calls whose view never gets a
    // handler.
    heldCalls.hold(m.viewId, {m.method, m.args, m.sender, clock()});
    return;
  }
  it->second->onRemoteCall(m.method, m.args, m.sender);
}

void RoomClient::Impl::deliverHeldCalls(int viewId) {
  // Takes the whole batch out first, so calls put back below are not met again in this loop.
  std::vector<HeldCalls::Call> calls = heldCalls.take(viewId, clock());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // Looked up afresh for each call, because the previous one may have removed or replaced the
    // handler.
    auto it = handlers.find(viewId);
    if (it == handlers.end()) {  // a call made its view go: the rest wait for the next handler
      // If the second of five calls removes the handler, the third to fifth go back in order, with
      // their original arrival times.
      for (; i < calls.size(); ++i) heldCalls.hold(viewId, std::move(calls[i]));
      return;
    }
    it->second->onRemoteCall(calls[i].method, calls[i].args, calls[i].sender);
  }
}

void RoomClient::Impl::apply(const Instantiated& m) {
  if (!room) return;
  InstantiationRecord record{m.view.viewId, m.view.owner, m.view.templateName, m.view.position, m.view.rotation};
  views[record.viewId] = record;
  listeners.dispatch([&](RoomListener& l) { l.onInstantiate(record); });
}

void RoomClient::Impl::apply(const Destroyed& m) {
  // Done even for an unknown view: calls may have been held for it, and they must not reach a
  // later object with the same id.
  heldCalls.drop(m.viewId, "its network object was destroyed");
  if (!views.erase(m.viewId)) return;
  listeners.dispatch([&](RoomListener& l) { l.onDestroy(m.viewId); });
}

void RoomClient::Impl::apply(const StreamRelayed& m) {
  auto it = handlers.find(m.viewId);
  // Unlike remote calls, stream data without a handler is dropped, since it would be out of date
  // by the time one appears.
  if (it == handlers.end() || !room) return;
  StreamReader reader(m.payload.bytes);
  it->second->onReadStream(reader, StreamInfo{m.viewId, m.sender, m.sentServerTimeMs});
}

void RoomClient::Impl::apply(const LevelChanged& m) {
  if (!room) return;
  // Recorded whether or not this client follows the room's levels, so the room's picture stays
  // right.
  room->level = m.level;
  followLevel(m.level);
}

// Shared by joining a room that already has a level and by later changes. With syncScene off
// nothing happens, silently; with it on, a missing loader is logged.
void RoomClient::Impl::followLevel(const std::string& level) {
  if (!syncScene) return;
  if (!levelLoader) {
    log(LogLevel::Warning, "the room loads level \"" + level + "\" but no level loader is set");
    return;
  }
  log(LogLevel::Info, "loading level \"" + level + "\" for the room");
  levelLoader->loadLevel(level);
}

void RoomClient::Impl::apply(const NicknameChanged& m) {
  Player* p = player(m.actor);
  if (!p) return;
  p->nickname = m.nickname;
  Player changed = *p;
  listeners.dispatch([&](RoomListener& l) { l.onPlayerNicknameChanged(changed); });
}

}  // namespace rooms
