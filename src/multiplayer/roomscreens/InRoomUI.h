#pragma once
// The multiplayer window's screen inside a room (one laid out for normal rooms, one for random
// rooms): a row per player, the room's track, and buttons to choose the car, choose or vote for the
// track and toggle readiness. The master starts the race once enough players are all ready (in a
// random room after settling the track vote); every device loads the race on the start event.
#include <map>

#include "multiplayer/lobby/RoomPanels.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/rooms/client/RoomListener.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace kit {
class CarPreset;
class TrackPreset;
}  // namespace kit

namespace menus {
class SelectCarMenuUI;
class SelectTrackMenuUI;
}  // namespace menus

namespace rooms {
class RoomService;
}

namespace multiplayer {

class PlayerItemInRoomUI;

class InRoomUI final : public RoomScreenPanel, private rooms::RoomListener {
 public:
  engine::Ref<PlayerItemInRoomUI> PlayerItemUIRef;  // the template row, hidden; clones go under its parent
  engine::Ref<engine::ui::Button> SelectCarButton;
  engine::Ref<engine::ui::Button> SelectTrackButton;
  engine::Ref<engine::ui::Image> SelectedTrackIcon;
  engine::Ref<engine::ui::Image> RegimeIcon;
  engine::Ref<engine::ui::Text> SelectedTrackText;
  engine::Ref<menus::SelectTrackMenuUI> SelectTrackMenuUI;
  engine::Ref<menus::SelectCarMenuUI> SelectCarMenuUI;
  int MinimumPlayersForStart = 2;
  engine::Ref<engine::ui::Button> ReadyButton;
  engine::ui::ColorBlock ReadyColors;
  engine::ui::ColorBlock NotReadyColors;
  std::map<int, engine::Ref<PlayerItemInRoomUI>> Players;  // by actor number
  bool WaitStartGame = false;  // the race start event was raised

  void OnSelectCar(const kit::CarPreset& selectedCar);
  void OnSelectTrack(const kit::TrackPreset& selectedTrack);
  void OnReadyClick();
  void RemoveAllPlayers() override;
  void TryUpdateOrCreatePlayerItem(const rooms::Player& targetPlayer);
  void UpdateCustomProperties();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void OpenTrackChooser();
  void OpenCarChooser();
  void TryStartRace(rooms::RoomService& service);
  void ShowRoomTrack(const std::string& trackName);
  void ChooseFirstCarIfNone(rooms::RoomService& service);
  PlayerItemInRoomUI* rowFor(int actorNumber);

  void onPlayerEntered(const rooms::Player& player) override;
  void onPlayerLeft(const rooms::Player& player) override;
  void onPlayerPropertiesUpdate(const rooms::Player& player, const rooms::Properties& changed) override;
  void onRoomPropertiesUpdate(const rooms::Properties& changed) override;
  void onMasterClientSwitched(const rooms::Player& newMaster) override;
  void onEvent(std::uint8_t code, int senderActor, const rooms::Arguments& content) override;

  rooms::RoomService* service_ = nullptr;  // the service listened to while enabled
};

}  // namespace multiplayer
