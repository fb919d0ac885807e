// The RoomClient facade: state reads and the operations that send requests.
#include "platform/rooms/client/RoomClient.h"

#include <chrono>

#include "platform/rooms/client/RoomClientImpl.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/ProtocolVersion.h"

namespace rooms {

// A steady clock does not jump when the system time is changed. Its epoch is arbitrary, so only
// differences between readings mean anything.
std::int64_t steadyClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// An empty clock function is replaced by steadyClockMs, so Impl always gets one it can call.
RoomClient::RoomClient(ClientSettings settings, ClockMs clock)
    : impl_(std::make_unique<Impl>(std::move(settings), clock ? std::move(clock) : ClockMs(steadyClockMs))) {}

// Defaulted here rather than in a header because unique_ptr needs the complete Impl, which
// RoomClientImpl.h defines, to delete it.
RoomClient::~RoomClient() = default;

void RoomClient::setLogSink(LogSink sink) { impl_->logSink = std::move(sink); }
const ClientSettings& RoomClient::settings() const { return impl_->settings; }
const std::vector<RegionPing>& RoomClient::regionPings() const { return impl_->pings; }

std::uint64_t RoomClient::droppedDatagrams() const { return impl_->transport.droppedDatagrams(); }

void RoomClient::service() { impl_->service(); }

void RoomClient::setFixedRegion(std::string token) { impl_->settings.fixedRegion = std::move(token); }
bool RoomClient::connect() { return impl_->connect(); }
void RoomClient::disconnect() { impl_->disconnect(); }

void RoomClient::setNickname(std::string nickname) {
  if (nickname.size() > limits::MaxNicknameBytes) {
    // nickname[keep] is the first byte to be cut. While it is a UTF-8 continuation byte
    // (10xxxxxx), the cut would split a character, so it moves back. If the limit falls between
    // the two bytes of a character, keep drops by one and both bytes go.
    std::size_t keep = limits::MaxNicknameBytes;
    while (keep > 0 && (static_cast<unsigned char>(nickname[keep]) & 0xc0) == 0x80) --keep;  // a whole character
    nickname.resize(keep);
  }
  // Compared after the cut, so an overlong name that shortens to the current one sends nothing.
  if (nickname == impl_->nicknameText) return;
  impl_->nicknameText = std::move(nickname);
  if (impl_->state == ClientState::ConnectedToMaster) impl_->send(SetNickname{impl_->nicknameText});
}

const std::string& RoomClient::nickname() const { return impl_->nicknameText; }

ClientState RoomClient::state() const { return impl_->state; }
bool RoomClient::isConnectedAndReady() const { return impl_->state == ClientState::ConnectedToMaster; }
bool RoomClient::inLobby() const { return isConnectedAndReady() && impl_->lobby; }
// The state is checked as well as the room, so a room still stored while the client is not
// connected does not count. The room operations and isMine lean on this distinction.
bool RoomClient::inRoom() const { return isConnectedAndReady() && impl_->room.has_value(); }
bool RoomClient::isMasterClient() const { return inRoom() && impl_->room->masterActor == impl_->localActor; }

// The pointer refers to the client's own room state, not to a copy, so it must not be kept beyond
// the life of that entry. Null outside a room.
const Player* RoomClient::localPlayer() const {
  if (!inRoom()) return nullptr;
  auto it = impl_->room->players.find(impl_->localActor);
  return it == impl_->room->players.end() ? nullptr : &it->second;
}

std::vector<Player> RoomClient::playerList() const {
  std::vector<Player> list;
  if (!inRoom()) return list;
  for (const auto& [actor, player] : impl_->room->players) {
    // Inactive players remain in the room's player map and are left out only of this list.
    if (!player.isInactive) list.push_back(player);
  }
  return list;
}

const CurrentRoom* RoomClient::currentRoom() const { return inRoom() ? &*impl_->room : nullptr; }
const std::string& RoomClient::currentRegion() const { return impl_->region; }
std::int64_t RoomClient::serverTimeMs() const { return impl_->timeSync.serverTime(impl_->clock()); }
int RoomClient::pingMs() const { return impl_->transport.roundTripMs(); }

bool RoomClient::joinLobby() {
  if (!impl_->requireReady("join lobby")) return false;
  // Recorded before the room check, so the wish survives even when no request is sent now.
  impl_->wantLobby = true;
  if (impl_->room) return true;  // joined again when the room is left
  return impl_->send(JoinLobby{});
}

bool RoomClient::leaveLobby() {
  if (!impl_->requireReady("leave lobby")) return false;
  impl_->wantLobby = false;
  return impl_->send(LeaveLobby{});
}

// True means only that the request went out. The outcome comes later as a server message, such as
// RoomJoined or OperationFailed.
bool RoomClient::createRoom(const std::string& name, const RoomOptions& options) {
  if (!impl_->requireReady("create room")) return false;
  return impl_->send(CreateRoom{name, options.isVisible, options.isOpen, options.maxPlayers, options.playerTtlMs,
                                options.customProperties, options.lobbyProperties, options.masterOnlyEvents,
                                options.ownerOnlyCalls});
}

bool RoomClient::joinRoom(const std::string& name) {
  if (!impl_->requireReady("join room")) return false;
  // A token kept under this room's name goes with the request; a room without one is joined with
  // the token field left empty.
  auto token = impl_->rejoinTokens.find(name);
  return impl_->send(JoinRoom{name, token == impl_->rejoinTokens.end() ? std::string() : token->second});
}

bool RoomClient::joinRandomRoom(const Properties& expected, int maxPlayers) {
  if (!impl_->requireReady("join random room")) return false;
  return impl_->send(JoinRandomRoom{expected, maxPlayers});
}

bool RoomClient::leaveRoom(bool becomeInactive) {
  if (!impl_->requireRoom("leave room")) return false;
  // Leaving for good gives up the rejoin token, while leaving as inactive keeps it for a later
  // joinRoom. The name is read here while the room is known to exist.
  if (!becomeInactive) impl_->rejoinTokens.erase(impl_->room->name);
  return impl_->send(LeaveRoom{becomeInactive});
}

bool RoomClient::setPlayerProperties(const Properties& changes) {
  if (!impl_->requireRoom("set player properties")) return false;
  return impl_->send(SetPlayerProperties{changes});
}

bool RoomClient::setRoomProperties(const Properties& changes) {
  if (!impl_->requireMaster("set room properties")) return false;
  return impl_->send(SetRoomProperties{changes});
}

bool RoomClient::setRoomOpen(bool open) {
  if (!impl_->requireMaster("set room open")) return false;
  // The flags are optional fields: the one left as nullopt is not part of the change.
  return impl_->send(SetRoomFlags{open, std::nullopt});
}

bool RoomClient::setRoomVisible(bool visible) {
  if (!impl_->requireMaster("set room visible")) return false;
  return impl_->send(SetRoomFlags{std::nullopt, visible});
}

bool RoomClient::closeConnection(int actorNumber) {
  if (!impl_->requireMaster("close connection")) return false;
  if (actorNumber == impl_->localActor) {
    impl_->log(LogLevel::Warning, "close connection ignored: the master cannot close its own connection");
    return false;
  }
  return impl_->send(CloseConnection{actorNumber});
}

bool RoomClient::raiseEvent(std::uint8_t code, const Arguments& content, Target target) {
  if (!impl_->requireRoom("raise event")) return false;
  return impl_->send(RaiseEvent{code, static_cast<std::uint8_t>(target), content});
}

// View ids are chosen locally, without asking the server. Each actor has its own block of
// ViewIdsPerActor ids, so two actors cannot pick the same one. If the block size were 1000, actor
// 3 would use 3001 to 3999; slot 0 is skipped.
std::optional<InstantiationRecord> RoomClient::instantiate(const std::string& templateName, const Vector3& position,
                                                           const Rotation& rotation) {
  if (!impl_->requireRoom("instantiate")) return std::nullopt;
  auto& views = impl_->views;
  int base = impl_->localActor * ViewIdsPerActor;
  int tries = 0;
  // Looks for a free slot from the current one onwards. The try count ends the loop when every
  // slot is taken, and the check below then reports the failure.
  while (views.count(base + impl_->nextViewSlot) && tries++ < ViewIdsPerActor) {
    impl_->nextViewSlot = impl_->nextViewSlot % (ViewIdsPerActor - 1) + 1;
  }
  int viewId = base + impl_->nextViewSlot;
  if (views.count(viewId)) {
    impl_->log(LogLevel::Error, "instantiate failed: every view id of this player is in use");
    return std::nullopt;
  }
  // Moves on even though this slot was free, so a destroyed object's id is not reused until the
  // slots wrap round. With a block of 1000, slot 5 gives 6 and slot 999 gives 999 % 999 + 1 = 1.
  impl_->nextViewSlot = impl_->nextViewSlot % (ViewIdsPerActor - 1) + 1;
  InstantiationRecord record{viewId, impl_->localActor, templateName, position, rotation};
  // Stored before sending, so ownerOf, isMine and remoteCall know the view as soon as this
  // returns.
  views.emplace(viewId, record);
  impl_->send(Instantiate{viewId, templateName, position, rotation});
  return record;
}

bool RoomClient::destroy(int viewId) {
  if (!impl_->requireRoom("destroy")) return false;
  if (!isMine(viewId)) {
    impl_->log(LogLevel::Warning, "destroy ignored: view " + std::to_string(viewId) + " is not this player's");
    return false;
  }
  // Only the view record goes here; a registered handler stays until unregisterView.
  impl_->views.erase(viewId);
  return impl_->send(Destroy{viewId});
}

void RoomClient::registerView(int viewId, NetworkViewHandler* handler) {
  if (!handler) return;
  // The handler is stored first so that calls held for this view have somewhere to go. They may
  // reach it before registerView returns, so it must be ready for calls by then. An earlier
  // handler for the same id is replaced.
  impl_->handlers[viewId] = handler;
  impl_->deliverHeldCalls(viewId);
}

void RoomClient::unregisterView(int viewId) { impl_->handlers.erase(viewId); }

// Returns 0 for an unknown view.
int RoomClient::ownerOf(int viewId) const {
  auto it = impl_->views.find(viewId);
  return it == impl_->views.end() ? 0 : it->second.ownerActor;
}

// The room check matters: localActor starts at 0 and ownerOf gives 0 for an unknown view, so
// without it a fresh client would seem to own views that do not exist.
bool RoomClient::isMine(int viewId) const { return inRoom() && ownerOf(viewId) == impl_->localActor; }

bool RoomClient::remoteCall(int viewId, std::string_view method, Target target, const Arguments& args) {
  if (!impl_->requireRoom("remote call")) return false;
  if (!impl_->views.count(viewId)) {
    impl_->log(LogLevel::Warning, "remote call ignored: no network view " + std::to_string(viewId));
    return false;
  }
  std::string name(method);
  bool sent = impl_->send(RemoteCall{viewId, name, static_cast<std::uint8_t>(target), args});
  // For Target::All the caller's own handler runs here, inside this call and whatever send
  // returned, with the local actor as sender. Without a registered handler, the local call is
  // skipped and not held.
  if (target == Target::All) {
    auto handler = impl_->handlers.find(viewId);
    if (handler != impl_->handlers.end()) handler->second->onRemoteCall(name, args, impl_->localActor);
  }
  return sent;
}

void RoomClient::setLevelLoader(LevelLoader* loader) { impl_->levelLoader = loader; }
void RoomClient::setAutomaticallySyncScene(bool enabled) { impl_->syncScene = enabled; }

bool RoomClient::loadLevel(const std::string& name) {
  if (!impl_->requireMaster("load level")) return false;
  // The level is recorded and announced even when no loader is set; the loader only performs the
  // local load, after the request has been sent.
  impl_->room->level = name;
  bool sent = impl_->send(LoadLevel{name});
  if (impl_->levelLoader) impl_->levelLoader->loadLevel(name);
  return sent;
}

float RoomClient::levelLoadingProgress() const { return impl_->levelLoader ? impl_->levelLoader->progress() : 0.0f; }

void RoomClient::addListener(RoomListener* listener) { impl_->listeners.add(listener); }
void RoomClient::removeListener(RoomListener* listener) { impl_->listeners.remove(listener); }

void RoomClient::setNetworkCondition(const NetworkCondition& condition) {
  // Kept here as well as passed to the transport, so networkCondition can report it.
  impl_->condition = condition;
  impl_->transport.setCondition(condition);
}

const NetworkCondition& RoomClient::networkCondition() const { return impl_->condition; }

}  // namespace rooms
