/*
 * Drives the lobby screen: it fills the region chooser, enables the buttons while the service is
 * ready in the lobby, and turns room list updates into rows. Tokens runs parallel to the dropdown
 * entries, so a picked index leads to the region saved in the profile and then to a new
 * connection. A row is cloned from the template on first need, found again by room name, and
 * hidden rather than removed when its room can't be offered. The service is looked up at each use
 * and may be absent.
 */
#include "multiplayer/roomscreens/RoomListUI.h"

#include <algorithm>

#include "GameBalance/Settings.h"
#include "multiplayer/lobby/LobbyManager.h"
#include "multiplayer/lobby/RoomServiceOf.h"
#include "multiplayer/protocol/GameRoomRules.h"
#include "multiplayer/protocol/PropertyKeys.h"
#include "multiplayer/protocol/RoomOptionsFor.h"
#include "multiplayer/protocol/RoomReading.h"
#include "multiplayer/roomscreens/PingIndicator.h"
#include "multiplayer/roomscreens/RoomItemUI.h"
#include "multiplayer/roomscreens/TrackShow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/Presets.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {
namespace {

GameBalance::MultiplayerSettings& settings() { return GameBalance::Settings::Instance().MultiplayerSettings(); }

void setInteractable(engine::ui::Button* button, bool interactable) {
  if (button) button->setInteractable(interactable);
}

}  // namespace

void RoomListUI::start() {
  if (ConnectToRandomRoomButton) {
    // The listener holds a Ref and tests it, so a click that comes after the panel is gone does
    // nothing.
    ConnectToRandomRoomButton->onClick().addListener([self = engine::Ref<RoomListUI>(*this)] {
      if (self) self->ConnectToRandomRoom();
    });
  }
  if (CreateRoomButton) {
    CreateRoomButton->onClick().addListener([self = engine::Ref<RoomListUI>(*this)] {
      if (self) self->CreateRoom();
    });
  }
  if (RoomItemUIRef) RoomItemUIRef->sceneObject().setActive(false);
  // Creation stays disabled until update() finds the service connected and in the lobby.
  setInteractable(CreateRoomButton.get(), false);
}

void RoomListUI::onEnable() {
  // A zero timer makes the first ready frame refresh the ping instead of waiting out an old
  // interval.
  Timer = 0.0f;
  if (ServerList) ServerList->select();
  UpdateServerList("");
}

void RoomListUI::UpdateServerList(const std::string& autoRegion) {
  engine::ui::Dropdown* list = ServerList.get();
  if (list == nullptr) return;
  Tokens.clear();
  list->clearOptions();
  // Captions and Tokens must grow in step, with the auto entry first in both: OnServerSelected
  // uses the dropdown index directly on Tokens.
  std::vector<std::string> captions{AutoText + autoRegion};
  Tokens.emplace_back();
  for (const GameBalance::ServerName& server : settings().Servers()) {
    captions.push_back(server.ServerCaption());
    Tokens.push_back(server.ServerToken());
  }
  list->addOptions(captions);
  const auto chosen = std::find(Tokens.begin(), Tokens.end(), kit::PlayerProfile::serverToken());
  // A saved token that is not among the settings' regions falls back to entry 0, the auto entry.
  // If the saved token is the second region of the settings, the index is 2. Notifying here would
  // call OnServerSelected and reconnect on every rebuild.
  list->setValueWithoutNotify(chosen == Tokens.end() ? 0 : static_cast<int>(chosen - Tokens.begin()));
  // The list is rebuilt many times but the listener is added once; a second one would make a
  // single choice reconnect twice.
  if (!serverListBound_) {
    serverListBound_ = true;
    list->onValueChanged().addListener([self = engine::Ref<RoomListUI>(*this)](int index) {
      if (self) self->OnServerSelected(index);
    });
  }
}

void RoomListUI::OnServerSelected(int index) {
  if (index < 0 || index >= static_cast<int>(Tokens.size())) return;
  // The choice is stored before connecting, so the profile already holds the new region when the
  // connection starts.
  kit::PlayerProfile::setServerToken(Tokens[static_cast<std::size_t>(index)]);
  LobbyManager::ConnectToServer();
  Timer = 0.0f;
}

void RoomListUI::update() {
  const rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  const bool ready = service && service->isConnectedAndReady() && service->inLobby();
  setInteractable(ConnectToRandomRoomButton.get(), ready);
  setInteractable(CreateRoomButton.get(), ready);
  if (ready) {
    // The auto entry names the region the service picked once it is known.
    const engine::ui::Dropdown* list = ServerList.get();
    // The bare AutoText marks an auto entry that names no region yet. Once the caption is
    // appended, as in "(Auto) Europe", this test fails, so the list is not rebuilt each frame. An
    // explicit choice, with a value other than 0, is left alone.
    if (list && !list->options().empty() && list->options().front().text == AutoText && list->value() == 0) {
      std::string picked;
      for (const GameBalance::ServerName& server : settings().Servers()) {
        if (server.ServerToken() == service->currentRegion()) {
          picked = server.ServerCaption();
          break;
        }
      }
      // Without a caption the rebuild would give the same entries again.
      if (!picked.empty()) UpdateServerList(picked);
    }
    if (Timer <= 0.0f) {
      UpdatePing();
      Timer = settings().PingUpdateSettings();
    }
  }
  // The timer also runs down while the service is not ready, so a long wait leaves it at or below
  // zero and the ping shows on the first ready frame.
  Timer -= sceneObject().engine().time().deltaTime();
}

void RoomListUI::UpdatePing() {
  const rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr) return;
  showPing(service->pingMs(), PingIndicatorImage.get(), PingText.get(), settings());
}

void RoomListUI::ConnectToRandomRoom() {
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr) return;
  const RandomMatchFilter filter = randomMatchFilter();
  service->joinRandomRoom(filter.expected, filter.maxPlayers);
}

void RoomListUI::CreateRoom() {
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr) return;
  const std::vector<const kit::TrackPreset*>& tracks = settings().AvailableTracksForMultiplayer();
  // This check must come before tracks.front(), which is undefined on an empty list.
  if (tracks.empty()) {
    // A room without a track would never be listed nor raced.
    sceneObject().engine().log().error("RoomListUI: the multiplayer track list is empty; no room is created");
    return;
  }
  // The first track of the multiplayer list is the room's starting track, and the local nickname
  // is stored as its host.
  createGameRoom(*service, newRoomName(),
                 normalRoomOptions(service->nickname(), tracks.front()->objectName, settings().MaxPlayersInRoom()));
}

void RoomListUI::CreateRandomRoom() {
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr) return;
  // No track or host is passed here, unlike in CreateRoom: a random room's track comes from the
  // players' votes.
  createGameRoom(*service, newRoomName(), randomRoomOptions(settings().MaxPlayersInRoom()));
}

void RoomListUI::OnRoomListUpdate(const std::vector<rooms::RoomInfo>& roomList) {
  // A row made for an entry that was never shown has no room to be found by: it goes.
  for (const engine::Ref<RoomItemUI>& row : RoomItems) {
    // Such a row arises when rowFor clones one for a new room and the entry is then rejected
    // below, before fillRow stores the room. Left in place, another would pile up with each update
    // that rejects the same room.
    if (row && !row->Room) sceneObject().engine().destroy(row->sceneObject());
  }
  std::erase_if(RoomItems, [](const engine::Ref<RoomItemUI>& row) { return !row; });

  // The list is applied as changes: a row whose room is not mentioned stays as it was. A room
  // therefore leaves the screen through an entry that fails the checks below.
  for (const rooms::RoomInfo& entry : roomList) {
    // Skipped before rowFor, so random rooms don't cost a clone.
    if (isRandomRoom(entry.properties)) continue;
    RoomItemUI* row = rowFor(entry.name);
    if (row == nullptr) continue;
    const std::optional<std::string> trackName = stringProperty(entry.properties, RoomProperty::TrackName);
    const kit::TrackPreset* track = isShownInRoomList(entry) && trackName ? onlineTrackNamed(*trackName) : nullptr;
    // A room whose track this game does not offer online could not be raced: it is not shown.
    if (track == nullptr) {
      row->sceneObject().setActive(false);
      continue;
    }
    fillRow(*row, entry, *track);
  }
}

RoomItemUI* RoomListUI::rowFor(const std::string& roomName) {
  for (const engine::Ref<RoomItemUI>& row : RoomItems) {
    // Hidden rows match too, so a room that becomes joinable again gets its old row back.
    if (row && row->Room && row->Room->name == roomName) return row.get();
  }
  if (!RoomItemUIRef) return nullptr;
  engine::SceneObject& clone =
      sceneObject().engine().instantiate(RoomItemUIRef->sceneObject(), RoomItemUIRef->sceneObject().transform().parent());
  RoomItemUI* row = clone.getComponent<RoomItemUI>();
  // The new row is stored with Room still empty; fillRow must follow for later updates to find it
  // by name.
  if (row) RoomItems.emplace_back(*row);
  return row;
}

void RoomListUI::fillRow(RoomItemUI& row, const rooms::RoomInfo& entry, const kit::TrackPreset& track) {
  const std::string host = stringProperty(entry.properties, RoomProperty::HostNickname).value_or("");
  const std::string players = std::to_string(entry.playerCount) + "/" + std::to_string(entry.maxPlayers);
  row.UpdateInfo(entry, engine::ui::Sprite::named(track.icon),
                 track.regime ? engine::ui::Sprite::named(track.regime->icon) : nullptr, host, track.displayName,
                 players,
                 [&engine = sceneObject().engine(), name = entry.name] {
                   // The room name is copied and the service is looked up at click time, so the
                   // action depends neither on the list entry, which is gone by then, nor on a
                   // service pointer kept from the update.
                   if (rooms::RoomService* service = roomServiceOf(engine)) service->joinRoom(name);
                 });
  // Shown last, after its contents are set; this also brings back a row hidden by an earlier
  // update.
  row.sceneObject().setActive(true);
}

}  // namespace multiplayer
