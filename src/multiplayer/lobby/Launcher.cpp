/*
 * Drives the online menu from two sides: the player's button calls send requests to the room
 * service, and the service's listener callbacks choose the next menu and rebuild the lists. A
 * request opens the loading menu, which stays until a callback reports the outcome. awake() must
 * find the service before the rest can work; without one, service_ stays null and the player's
 * room actions do nothing beyond checking the typed name. Starting a race runs a routine that
 * loads the scene and shows its progress until it is complete.
 */
#include "multiplayer/lobby/Launcher.h"

#include <cstdio>

#include "LoginFramwork/SignInController.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "multiplayer/lobby/MenuManagerOnline.h"
#include "multiplayer/protocol/GameRoomRules.h"
#include "multiplayer/lobby/PlayerListItem.h"
#include "multiplayer/lobby/RaceChoiceLog.h"
#include "multiplayer/lobby/RoomLevelLoader.h"
#include "multiplayer/lobby/RoomListItem.h"
#include "multiplayer/lobby/RoomServiceOf.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {
namespace {

// Empties a list before it is refilled; a list not set in the scene is skipped.
void destroyChildren(engine::SceneObject* content) {
  if (content == nullptr) return;
  // Destroying detaches, so walk a copy.
  const std::vector<engine::Transform*> children = content->transform().children();
  for (engine::Transform* child : children) content->engine().destroy(child->sceneObject());
}

// Puts a copy of the row template under the list and returns its Row component, or null when the
// template or the list is not set, so callers check before SetUp.
template <class Row>
Row* cloneRow(const engine::Ref<Row>& rowTemplate, engine::SceneObject* content) {
  if (!rowTemplate || content == nullptr) return nullptr;
  engine::SceneObject& row = content->engine().instantiate(rowTemplate->sceneObject(), &content->transform());
  return row.getComponent<Row>();
}

}  // namespace

void Launcher::awake() {
  Instance = *this;
  service_ = roomServiceOf(sceneObject().engine());
  if (service_ == nullptr) {
    sceneObject().engine().log().warning("Launcher: this game has no online play");
    return;
  }
  RoomLevelLoader::attach(sceneObject().engine(), *service_);
  // A player who was online in the main menu is connected already: the connect would be ignored
  // and no connected call would come, so the lobby is (re)joined here, and with it the room list.
  if (service_->isConnectedAndReady()) {
    // Called directly as if the service had reported it, so both paths share the same steps.
    onConnectedToMaster();
  } else {
    service_->connect();
  }
}

void Launcher::start() {
  // A player back in this scene while still in a room (no join will come) sees that room.
  if (service_ != nullptr && service_->inRoom()) {
    // Refills the room screen just as a fresh join does.
    onJoinedRoom();
  } else {
    openMenu("title");
  }
  log("Connecting to Master");
  if (userName) userName->setText(Orvane::Script::LoginFramwork::Login::SignInController::playerName);
  if (Score) Score->setText(std::to_string(sceneObject().engine().preferences().getInt(foundation::keys::Score)));
}

void Launcher::onEnable() {
  // Callbacks arrive only while this behaviour is registered, so they can use service_ without a
  // null check.
  if (service_) service_->addListener(this);
}

void Launcher::onDisable() {
  if (service_) service_->removeListener(this);
}

void Launcher::onConnectedToMaster() {
  log("Connected to Master");
  service_->joinLobby();
  service_->setAutomaticallySyncScene(true);
}

void Launcher::onJoinedLobby() {
  log("Joined Lobby");
  // Names left from an earlier stay would otherwise linger, as later updates only add, replace or
  // remove single entries.
  rooms_.clear();
  // The number has at most four digits, so the text takes 11 characters and the terminator, within
  // the 16. A draw of 7 gives "Player 0007".
  char nickname[16];
  std::snprintf(nickname, sizeof nickname, "Player %04d", sceneObject().engine().random().range(0, 1000));
  service_->setNickname(nickname);
}

void Launcher::CreateRoom() {
  // A room needs a typed name; without one the popup shows and nothing is sent.
  if (!roomNameInputField || roomNameInputField->text().empty()) {
    if (ValidationPopup) ValidationPopup->setActive(true);
    return;
  }
  if (service_ == nullptr) return;
  createGameRoom(*service_, roomNameInputField->text(), {});
  // Stays up until onJoinedRoom or onCreateRoomFailed replaces it.
  openMenu("loading");
}

void Launcher::onJoinedRoom() {
  openMenu("room");
  if (roomNameText && service_->currentRoom()) roomNameText->setText(service_->currentRoom()->name);
  // Old rows go first, since this can run again for another room and would list players twice.
  destroyChildren(playerListContent.get());
  for (const rooms::Player& player : service_->playerList()) addPlayerRow(player);
  // Needed on every join, as the button may still show the state of an earlier room.
  showStartButtonToMaster();
}

void Launcher::onPlayerEntered(const rooms::Player& player) { addPlayerRow(player); }

// The role can pass to this player while in the room, and the start button has to follow it.
void Launcher::onMasterClientSwitched(const rooms::Player& /*newMaster*/) { showStartButtonToMaster(); }

void Launcher::onCreateRoomFailed(int /*code*/, const std::string& message) {
  failed("Room Creation Failed: " + message);
}

void Launcher::onJoinRoomFailed(int /*code*/, const std::string& message) { failed("Joining the Room Failed: " + message); }

void Launcher::JoinRoom(const rooms::RoomInfo& info) {
  if (service_ == nullptr) return;
  service_->joinRoom(info.name);
  // Left again through onJoinedRoom or onJoinRoomFailed.
  openMenu("loading");
}

void Launcher::LeaveRoom() {
  if (service_ == nullptr) return;
  service_->leaveRoom(true);
  // The title menu comes back only when onLeftRoom confirms the leave.
  openMenu("loading");
}

void Launcher::onLeftRoom() { openMenu("title"); }

void Launcher::onRoomListUpdate(const std::vector<rooms::RoomInfo>& rooms) {
  // The service sends the whole list on joining the lobby and only the changes after that.
  for (const rooms::RoomInfo& entry : rooms) {
    if (entry.removedFromList) {
      // Erasing a name that was never listed does nothing.
      rooms_.erase(entry.name);
    } else {
      // Adds a new room or overwrites the known entry, so a repeated name keeps one row.
      rooms_[entry.name] = entry;
    }
  }
  // The rows are rebuilt from the merged map rather than from the update, which may hold changes
  // alone. They come out sorted by name.
  destroyChildren(roomListContent.get());
  for (const auto& [name, entry] : rooms_) {
    if (RoomListItem* row = cloneRow(roomListItemTemplate, roomListContent.get())) row->SetUp(entry);
  }
}

void Launcher::StartGame() {
  if (service_ == nullptr) return;
  // Blocks a second press, which would start another LevelStart beside this one.
  if (startGameButton) startGameButton->setInteractable(false);
  openMenu("loading");
  startRoutine(LevelStart());
}

// Reads the stored city and track, asks the service for the matching scene, then refreshes the
// progress display once a frame until the load reaches 1.
engine::Routine Launcher::LevelStart() {
  engine::Engine& engine = sceneObject().engine();
  IndexCity = engine.preferences().getInt(foundation::keys::IndexCity);
  Count = engine.preferences().getInt(foundation::keys::Count);
  logRaceChoice(engine.log(), IndexCity, Count);
  // Not every stored pair need have a scene, so the result is checked before loading.
  if (const auto scene = foundation::multiplayerRaceScene(IndexCity, Count)) service_->loadLevel(std::string(*scene));
  // Without a scene the progress stays 0 and the loading menu stays.
  while (service_->levelLoadingProgress() < 1.0f) {
    co_await engine::WaitForEndOfFrame{};
    // Read again after the wait, so the final value is drawn before the loop condition ends the
    // routine.
    const float progress = service_->levelLoadingProgress();
    // The cast drops the fraction: 0.876 shows as 87%.
    if (loadingText) loadingText->setText(std::to_string(static_cast<int>(progress * 100.0f)) + "%");
    if (loadingBar) loadingBar->setFillAmount(progress);
  }
}

void Launcher::ok() {
  if (InternetPopup) InternetPopup->setActive(false);
}

void Launcher::OnOk() {
  if (ValidationPopup) ValidationPopup->setActive(false);
}

void Launcher::openMenu(const char* name) {
  // Without a menu manager the request is dropped, so callers need no check.
  if (MenuManagerOnline* menus = MenuManagerOnline::Instance.get()) menus->OpenMenu(name);
}

void Launcher::addPlayerRow(const rooms::Player& player) {
  if (PlayerListItem* row = cloneRow(playerListItemTemplate, playerListContent.get())) row->SetUp(player);
}

void Launcher::showStartButtonToMaster() {
  // Hides the whole button object from everyone but the master; LevelStart's caller only disables
  // its interaction.
  if (startGameButton) startGameButton->sceneObject().setActive(service_->isMasterClient());
}

void Launcher::failed(const std::string& line) {
  sceneObject().engine().log().error(line);
  // Replaces the loading menu that the failed request left open.
  openMenu("error");
}

void Launcher::log(const std::string& line) { sceneObject().engine().log().info(line); }

}  // namespace multiplayer
