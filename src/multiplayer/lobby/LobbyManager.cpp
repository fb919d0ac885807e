/*
 * Keeps the multiplayer window in step with the room service. While enabled it listens to the
 * service, and joining or leaving a room leads to UpdateHolders, which picks the panel to show.
 * service_ is null while the window is disabled, so the methods that can be called from outside
 * look the service up through the engine instead. Failures go to the log and to a message box,
 * except a random join that finds no room.
 */
#include "multiplayer/lobby/LobbyManager.h"

#include "menus/MessageBox.h"
#include "menus/WindowsController.h"
#include "multiplayer/lobby/Reconnection.h"
#include "multiplayer/lobby/RoomPanels.h"
#include "multiplayer/lobby/RoomServiceOf.h"
#include "multiplayer/protocol/RoomReading.h"
#include "platform/engine/Engine.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/rooms/client/RoomService.h"
#include "platform/rooms/protocol/ErrorCodes.h"

namespace multiplayer {
namespace {

constexpr const char* noOnlinePlay = "LobbyManager: this game has no online play";

void showPanel(RoomListPanel* panel, bool shown) {
  if (panel) panel->sceneObject().setActive(shown);
}

void showPanel(RoomScreenPanel* panel, bool shown) {
  if (panel) panel->sceneObject().setActive(shown);
}

}  // namespace

void LobbyManager::ConnectToServer() {
  engine::Engine* engine = engine::Engine::current();
  if (rooms::RoomService* service = engine ? roomServiceOf(*engine) : nullptr) {
    connectTo(*service);
  } else if (engine) {
    engine->log().warning(noOnlinePlay);
  }
}

// The region is set before reconnecting, so that the new connection is made with it.
void LobbyManager::connectTo(rooms::RoomService& service) {
  service.setFixedRegion(kit::PlayerProfile::serverToken());
  reconnect(service);
}

bool LobbyManager::InRoom() const {
  const rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  return service && service->isConnectedAndReady() && service->inRoom();
}

// The action holds a Ref and tests it, so a back step that arrives after this window is destroyed
// does nothing.
void LobbyManager::start() {
  CustomBackAction = [self = engine::Ref<LobbyManager>(*this)] {
    if (self) self->OnBackAction();
  };
}

void LobbyManager::OnBackAction() {
  if (!InRoom()) {
    if (menus::WindowsController* windows = menus::WindowsController::Instance()) windows->OnBack(true);
    return;
  }
  // A back step while a box is already open, perhaps this same question, must not stack another
  // one on top.
  if (menus::MessageBox::HasActiveMessageBox()) return;
  menus::MessageBox::Show(
      LeaveRoomMessage,
      [&engine = sceneObject().engine()] {
        if (rooms::RoomService* service = roomServiceOf(engine)) service->leaveRoom(true);
      },
      [] {}, "Yes", "Cancel");
}

// Brings a window that may have been closed for a while up to date: it sends the nickname only if
// it differs, then connects, or joins the lobby when connected but outside it. UpdateHolders runs
// at the end because a room may have been joined or left while nothing was listening.
void LobbyManager::onEnable() {
  WindowWithShowHideAnimators::onEnable();
  service_ = roomServiceOf(sceneObject().engine());
  if (service_ == nullptr) {
    sceneObject().engine().log().warning(noOnlinePlay);
    return;
  }
  const std::string nickname = kit::PlayerProfile::nickname();
  if (service_->nickname() != nickname) service_->setNickname(nickname);
  if (!service_->isConnectedAndReady()) {
    connectTo(*service_);
  } else if (!service_->inLobby()) {
    service_->joinLobby();
  }
  service_->addListener(this);
  UpdateHolders();
}

void LobbyManager::onDisable() {
  if (service_) service_->removeListener(this);
  service_ = nullptr;
  WindowWithShowHideAnimators::onDisable();
}

// Exactly one of the three conditions holds, since random implies inRoom: outside a room the list
// shows, in a normal room the room screen, in a random room its own screen. Without a service the
// list shows. Unset panels are skipped.
void LobbyManager::UpdateHolders() {
  const rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  const bool inRoom = service && service->inRoom();
  const bool random = inRoom && service->currentRoom() && isRandomRoom(service->currentRoom()->properties);
  showPanel(RoomListHolder.get(), !inRoom);
  showPanel(InRoomHolder.get(), inRoom && !random);
  showPanel(InRandomRoomHolder.get(), random);
}

void LobbyManager::CheckCurrentConnection() {
  if (!InRoom()) return;
  if (menus::WindowsController* windows = menus::WindowsController::Instance()) windows->OpenWindow(*this);
  // Needs no null test: InRoom above returns true only when the service exists.
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service->isMasterClient()) {
    service->setRoomOpen(true);
    service->setRoomVisible(true);
  }
}

void LobbyManager::onConnected() { log("Connection to the room service is made"); }

void LobbyManager::onConnectedToMaster() {
  log("Connected to master");
  // The lobby can be joined only once the master server is reached, so a connection begun in
  // onEnable finishes its lobby join here.
  if (service_) service_->joinLobby();
}

void LobbyManager::onJoinedLobby() { log("On joined lobby"); }

void LobbyManager::onLeftLobby() { log("On left lobby"); }

void LobbyManager::onCreatedRoom() { log("Room is created"); }

void LobbyManager::onJoinedRoom() {
  log("On joined room");
  UpdateHolders();
}

void LobbyManager::onLeftRoom() {
  log("On left room");
  UpdateHolders();
  // Empties the player list so that the next room doesn't open with this room's players.
  if (InRoomHolder) InRoomHolder->RemoveAllPlayers();
}

void LobbyManager::onRoomListUpdate(const std::vector<rooms::RoomInfo>& rooms) {
  // Updates are passed on only while the list is visible; those that arrive while it is hidden are
  // dropped here.
  if (RoomListHolder && RoomListHolder->sceneObject().activeInHierarchy()) RoomListHolder->OnRoomListUpdate(rooms);
}

void LobbyManager::onCreateRoomFailed(int /*code*/, const std::string& message) {
  failed("Create room failed, error message: ", message);
}

void LobbyManager::onJoinRoomFailed(int /*code*/, const std::string& message) {
  failed("Join room failed, error message: ", message);
}

void LobbyManager::onJoinRandomFailed(int code, const std::string& message) {
  // No matching room is no error: the room list makes a random room instead.
  if (code == rooms::error::NoMatchFound) {
    if (RoomListHolder) RoomListHolder->CreateRandomRoom();
    return;
  }
  failed("Join random room failed, error message: ", message);
}

// The log gets the prefix and the message, the player only the service's message.
void LobbyManager::failed(const std::string& line, const std::string& message) {
  sceneObject().engine().log().error(line + message);
  menus::MessageBox::Show(message);
}

void LobbyManager::log(const std::string& line) const { sceneObject().engine().log().info(line); }

}  // namespace multiplayer
