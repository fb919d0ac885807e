/*
 * Runs the room screen: player rows, car and track choices, the ready toggle and the race start.
 * Choices and the toggle are written as player or room properties, and the listener callbacks
 * redraw the rows, the track and the button colours from them. On the master, updating a row also
 * checks whether the race can start; the RaceStart event then goes to the whole room, the master
 * included, and onEvent loads the track. Players maps actor numbers to rows.
 */
#include "multiplayer/roomscreens/InRoomUI.h"

#include <string>
#include <vector>

#include "GameBalance/Settings.h"
#include "foundation/ArrayExtensions.h"
#include "menus/SelectCarMenuUI.h"
#include "menus/SelectTrackMenuUI.h"
#include "menus/WindowsController.h"
#include "multiplayer/lobby/RoomServiceOf.h"
#include "multiplayer/protocol/PropertyKeys.h"
#include "multiplayer/protocol/RoomEvents.h"
#include "multiplayer/protocol/RoomReading.h"
#include "multiplayer/roomscreens/PlayerItemInRoomUI.h"
#include "multiplayer/roomscreens/TrackShow.h"
#include "multiplayer/roomscreens/TrackVote.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/Presets.h"
#include "platform/kit/WorldLoading.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {
namespace {

// No car gives colour 0. The number of available colours is passed along with the caption because
// the index is one into that car's own list.
int colorIndexOf(const kit::CarPreset* car) {
  return car ? kit::PlayerProfile::colorIndex(car->caption, static_cast<int>(car->availableColors.size())) : 0;
}

bool inRandomRoom(const rooms::RoomService& service) {
  return service.currentRoom() && isRandomRoom(service.currentRoom()->properties);
}

void goBack() {
  if (menus::WindowsController* windows = menus::WindowsController::Instance()) windows->OnBack(false);
}

}  // namespace

void InRoomUI::awake() {
  // The handlers hold a Ref instead of a raw this, so a click that comes after the screen is
  // destroyed finds the Ref empty and does nothing.
  const engine::Ref<InRoomUI> self(*this);
  if (SelectTrackButton) SelectTrackButton->onClick().addListener([self] { if (self) self->OpenTrackChooser(); });
  if (SelectCarButton) SelectCarButton->onClick().addListener([self] { if (self) self->OpenCarChooser(); });
  if (ReadyButton) ReadyButton->onClick().addListener([self] { if (self) self->OnReadyClick(); });
  // The template row is only a source for the clones made in rowFor, so it stays hidden itself.
  if (PlayerItemUIRef) PlayerItemUIRef->sceneObject().setActive(false);
}

void InRoomUI::OpenTrackChooser() {
  menus::WindowsController* windows = menus::WindowsController::Instance();
  if (windows == nullptr || !SelectTrackMenuUI) return;
  // Opening clears the chooser's callback, so it is set afterwards.
  windows->OpenWindow(*SelectTrackMenuUI);
  SelectTrackMenuUI->OnSelectTrackAction = [self = engine::Ref<InRoomUI>(*this)](const kit::TrackPreset& track) {
    if (self) self->OnSelectTrack(track);
  };
}

void InRoomUI::OpenCarChooser() {
  menus::WindowsController* windows = menus::WindowsController::Instance();
  if (windows == nullptr || !SelectCarMenuUI) return;
  windows->OpenWindow(*SelectCarMenuUI);
  // Set after the window is opened, in the same order as for the track chooser.
  SelectCarMenuUI->OnSelectCarAction = [self = engine::Ref<InRoomUI>(*this)](const kit::CarPreset& car) {
    if (self) self->OnSelectCar(car);
  };
}

// Registers for room callbacks, then draws the room as it stands, since changes made while the
// screen was disabled were not heard. Outside a room it stays registered but draws nothing.
void InRoomUI::onEnable() {
  service_ = roomServiceOf(sceneObject().engine());
  if (service_ == nullptr) {
    sceneObject().engine().log().warning("InRoomUI: this game has no online play");
    return;
  }
  service_->addListener(this);
  if (!service_->inRoom()) return;
  const rooms::CurrentRoom& room = *service_->currentRoom();
  // In a random room the button casts a vote, so it is shown to everyone there; in a normal room
  // only the master picks the track.
  if (SelectTrackButton) SelectTrackButton->sceneObject().setActive(service_->isMasterClient() || inRandomRoom(*service_));
  if (const auto track = stringProperty(room.properties, RoomProperty::TrackName)) ShowRoomTrack(*track);
  // Rows left from an earlier showing go first, as they may belong to players who have since left
  // or to another room.
  RemoveAllPlayers();
  for (const rooms::Player& player : service_->playerList()) TryUpdateOrCreatePlayerItem(player);
  ChooseFirstCarIfNone(*service_);
  // Only the master fills in a missing track, and a track already set is kept. Without the check,
  // showing the screen again would reset the room to the first track.
  if (service_->isMasterClient() && !room.properties.contains(RoomProperty::TrackName)) {
    const std::vector<const kit::TrackPreset*>& tracks = kit::KitSettings::game().Tracks;
    if (!tracks.empty()) service_->setRoomProperties({{RoomProperty::TrackName, tracks.front()->objectName}});
  }
  if (ReadyButton) ReadyButton->select();
}

// Makes sure the local player has a car both in this game and in the properties the others see. If
// either is missing, the first available car is taken for both, so the two cannot disagree.
void InRoomUI::ChooseFirstCarIfNone(rooms::RoomService& service) {
  const rooms::Player* local = service.localPlayer();
  const bool hasCaption = local && local->properties.contains(PlayerProperty::CarCaption);
  if (kit::WorldLoading::playerCar() != nullptr && hasCaption) return;
  const std::vector<const kit::CarPreset*> cars = kit::WorldLoading::availableCars();
  if (cars.empty() || cars.front() == nullptr) {
    sceneObject().engine().log().error("InRoomUI: there is no car to race with");
    return;
  }
  const kit::CarPreset& car = *cars.front();
  kit::WorldLoading::setPlayerCar(&car);
  service.setPlayerProperties({{PlayerProperty::CarCaption, car.caption}});
  // Ready is written as false rather than left absent, because TryUpdateOrCreatePlayerItem hides a
  // row until both "cn" and "ir" are present.
  service.setPlayerProperties({{PlayerProperty::CarCaption, car.caption},
                               {PlayerProperty::CarColorIndex, colorIndexOf(&car)},
                               {PlayerProperty::IsReady, false}});
}

void InRoomUI::onDisable() {
  // Uses the service remembered by onEnable, so the listener is removed from the one it was added
  // to.
  if (service_) service_->removeListener(this);
  service_ = nullptr;
}

void InRoomUI::ShowRoomTrack(const std::string& trackName) {
  if (const kit::TrackPreset* track = gameTrackNamed(trackName)) {
    showTrack(*track, SelectedTrackIcon.get(), RegimeIcon.get(), SelectedTrackText.get());
    return;
  }
  // A track this game does not know: its name, without pictures.
  if (SelectedTrackIcon) SelectedTrackIcon->setSprite(nullptr);
  if (RegimeIcon) RegimeIcon->setSprite(nullptr);
  if (SelectedTrackText) SelectedTrackText->setText(trackName);
}

// Returns the player's row, cloning the template when there is none or when the stored Ref has
// gone empty. The result is null without a template, or when the clone lacks the row component, so
// callers have to check it.
PlayerItemInRoomUI* InRoomUI::rowFor(int actorNumber) {
  auto found = Players.find(actorNumber);
  if (found != Players.end() && found->second) return found->second.get();
  if (!PlayerItemUIRef) return nullptr;
  // The clone gets the template's own parent, which places it among the other rows.
  engine::SceneObject& clone = sceneObject().engine().instantiate(PlayerItemUIRef->sceneObject(),
                                                                  PlayerItemUIRef->sceneObject().transform().parent());
  PlayerItemInRoomUI* row = clone.getComponent<PlayerItemInRoomUI>();
  if (row) Players[actorNumber] = *row;
  return row;
}

// Brings one player's row up to date and, on the master, tries to start the race. It is called for
// joins, property changes, a new master and the first drawing, so it must be harmless to repeat.
void InRoomUI::TryUpdateOrCreatePlayerItem(const rooms::Player& targetPlayer) {
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr || !service->inRoom()) return;
  PlayerItemInRoomUI* row = rowFor(targetPlayer.actorNumber);
  if (row == nullptr) return;
  const rooms::Properties& properties = targetPlayer.properties;
  // A player who has just joined may not have sent a car and ready state yet. The row stays hidden
  // until a later property update brings both.
  if (!properties.contains(PlayerProperty::CarCaption) || !properties.contains(PlayerProperty::IsReady)) {
    row->sceneObject().setActive(false);
    return;
  }
  const bool ready = isReady(targetPlayer);
  std::function<void()> kick;
  if (service->isMasterClient() && !inRandomRoom(*service)) {
    // Keeps the actor number and looks the service up at the click, so no service pointer is held
    // by the row. Outside a normal room's master the function stays empty.
    kick = [&engine = sceneObject().engine(), actor = targetPlayer.actorNumber] {
      if (rooms::RoomService* s = roomServiceOf(engine)) s->closeConnection(actor);
    };
  }
  row->sceneObject().setActive(true);
  row->UpdateProperties(targetPlayer, std::move(kick));
  if (targetPlayer.isLocal && ReadyButton) ReadyButton->setColors(ready ? ReadyColors : NotReadyColors);
  if (service->isMasterClient()) TryStartRace(*service);
}

// Raises the start once enough players are present and all are ready. With three players of whom
// two are ready it returns, and the third one's ready update brings it here again. The service
// must be in a room, since currentRoom() is used unchecked; the caller has tested that.
void InRoomUI::TryStartRace(rooms::RoomService& service) {
  if (WaitStartGame || service.currentRoom()->playerCount() < MinimumPlayersForStart) return;
  const std::vector<rooms::Player> players = service.playerList();
  for (const rooms::Player& player : players) {
    if (!isReady(player)) return;
  }
  if (inRandomRoom(service)) {
    std::vector<std::string> votes;
    for (const rooms::Player& player : players) {
      // A player without a vote adds an empty string, the same value that onEvent writes when it
      // clears a vote.
      votes.push_back(stringProperty(player.properties, PlayerProperty::TrackVote).value_or(""));
    }
    const std::vector<const kit::TrackPreset*> winners =
        mostVotedTracks(GameBalance::Settings::Instance().MultiplayerSettings().AvailableTracksForMultiplayer(), votes);
    if (!winners.empty()) {
      // Only the master draws among the winners and publishes the result as a room property. If
      // each client drew for itself, they could load different tracks.
      const kit::TrackPreset* chosen = foundation::ArrayExtensions::RandomChoice(winners);
      service.setRoomProperties({{RoomProperty::TrackName, chosen->objectName}});
    }
  }
  // Sent after the track property, because onEvent reads the track from the room's properties when
  // the start arrives.
  service.raiseEvent(RoomEvent::RaceStart, {}, rooms::Target::All);
  // Further row updates can come in before the event does; the flag keeps them from raising a
  // second start.
  WaitStartGame = true;
}

void InRoomUI::OnSelectCar(const kit::CarPreset& selectedCar) {
  goBack();
  // The local choice is stored even when there is no service; only the publishing needs one.
  kit::WorldLoading::setPlayerCar(&selectedCar);
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr) return;
  service->setPlayerProperties(
      {{PlayerProperty::CarCaption, selectedCar.caption}, {PlayerProperty::CarColorIndex, colorIndexOf(&selectedCar)}});
}

void InRoomUI::OnSelectTrack(const kit::TrackPreset& selectedTrack) {
  goBack();
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr || !service->inRoom()) return;
  // The room's track and a player's vote share the key "tn", so one table serves both branches: a
  // vote in a random room, the room's track when the master of a normal room chooses.
  const rooms::Properties choice{{RoomProperty::TrackName, selectedTrack.objectName}};
  if (inRandomRoom(*service)) {
    service->setPlayerProperties(choice);
  } else if (service->isMasterClient()) {
    service->setRoomProperties(choice);
  }
}

// Flips the state stored in the player's properties, with an absent "ir" counting as not ready, so
// a first click sends true. The colour index goes along, read again from the profile for the
// current car. The button's colours are left to TryUpdateOrCreatePlayerItem.
void InRoomUI::OnReadyClick() {
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr || service->localPlayer() == nullptr) return;
  service->setPlayerProperties({{PlayerProperty::IsReady, !isReady(*service->localPlayer())},
                                {PlayerProperty::CarColorIndex, colorIndexOf(kit::WorldLoading::playerCar())}});
}

// Writes the master's nickname as the room's host. It runs on joins, departures and master
// changes, and does nothing on the other clients, so that just one player writes the property.
void InRoomUI::UpdateCustomProperties() {
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service && service->isMasterClient()) {
    service->setRoomProperties({{RoomProperty::HostNickname, kit::PlayerProfile::nickname()}});
  }
}

void InRoomUI::RemoveAllPlayers() {
  for (auto& [actor, row] : Players) {
    // A row may already have been destroyed elsewhere, which leaves its Ref empty; the map entry
    // is dropped either way.
    if (row) sceneObject().engine().destroy(row->sceneObject());
  }
  Players.clear();
}

void InRoomUI::onPlayerEntered(const rooms::Player& player) {
  TryUpdateOrCreatePlayerItem(player);
  UpdateCustomProperties();
}

void InRoomUI::onPlayerLeft(const rooms::Player& player) {
  if (auto found = Players.find(player.actorNumber); found != Players.end()) {
    if (found->second) sceneObject().engine().destroy(found->second->sceneObject());
    // Without the erase, the map would keep an entry for an actor who is no longer in the room.
    Players.erase(found);
  }
  UpdateCustomProperties();
}

void InRoomUI::onPlayerPropertiesUpdate(const rooms::Player& player, const rooms::Properties& /*changed*/) {
  TryUpdateOrCreatePlayerItem(player);
}

void InRoomUI::onRoomPropertiesUpdate(const rooms::Properties& changed) {
  // A change that does not include the track, such as a new host nickname, leaves the shown track
  // alone.
  if (const auto track = stringProperty(changed, RoomProperty::TrackName)) ShowRoomTrack(*track);
}

void InRoomUI::onMasterClientSwitched(const rooms::Player& newMaster) {
  sceneObject().engine().log().info("New master is player [" + newMaster.nickname + "]");
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr) return;
  if (SelectTrackButton) SelectTrackButton->sceneObject().setActive(service->isMasterClient());
  // Kick actions depend on who is master, so the rows are updated again. On the new master this
  // also checks the start, in case the players were already ready when the old master left.
  for (const rooms::Player& player : service->playerList()) TryUpdateOrCreatePlayerItem(player);
  UpdateCustomProperties();
}

void InRoomUI::onEvent(std::uint8_t code, int senderActor, const rooms::Arguments& /*content*/) {
  // Finish events reach this listener too and are not for this screen.
  if (code != RoomEvent::RaceStart) return;
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr || !service->inRoom()) return;
  // Compared with the master at the time of arrival: if actor 2 is master now, a start sent by
  // actor 1 is dropped.
  if (senderActor != service->currentRoom()->masterActor) {
    sceneObject().engine().log().warning("InRoomUI: a race start from player " + std::to_string(senderActor) +
                                         ", who is not the room's master, is ignored");
    return;
  }
  kit::WorldLoading::setMultiplayer(true);
  // Ready state and vote are cleared for the next race, so players who come back to the room must
  // get ready again before another start.
  service->setPlayerProperties(
      {{PlayerProperty::IsReady, false}, {PlayerProperty::IsLoading, false}, {PlayerProperty::TrackVote, ""}});
  const auto trackName = stringProperty(service->currentRoom()->properties, RoomProperty::TrackName);
  if (!trackName) return;
  const kit::TrackPreset* track = gameTrackNamed(*trackName);
  if (track == nullptr) {
    sceneObject().engine().log().error("InRoomUI: the room's track \"" + *trackName + "\" is unknown; nothing loads");
    return;
  }
  kit::WorldLoading::setLoadingTrack(track);
  kit::LoadingScreen::instance().loadTrack(*track);
  // One client is enough to close the room, and only after its track was found and the load
  // requested. A closed room also drops out of the room list, which shows open rooms only.
  if (service->isMasterClient()) {
    service->setRoomOpen(false);
    service->setRoomVisible(false);
  }
}

}  // namespace multiplayer
