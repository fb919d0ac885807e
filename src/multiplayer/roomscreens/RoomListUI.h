#pragma once
// The multiplayer window's screen outside a room: the joinable normal rooms of the lobby (one row
// per room name, reused), buttons to create a room or ask for a random match, the region chooser
// and the ping to the service. Random rooms are never listed.
#include <string>
#include <vector>

#include "multiplayer/lobby/RoomPanels.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Dropdown;
class Image;
class Text;
}  // namespace engine::ui

namespace kit {
class TrackPreset;
}

namespace multiplayer {

class RoomItemUI;

class RoomListUI final : public RoomListPanel {
 public:
  engine::Ref<RoomItemUI> RoomItemUIRef;  // the template row, hidden; clones go under its parent
  engine::Ref<engine::ui::Button> ConnectToRandomRoomButton;
  engine::Ref<engine::ui::Button> CreateRoomButton;
  engine::Ref<engine::ui::Dropdown> ServerList;
  engine::Ref<engine::ui::Text> PingText;
  engine::Ref<engine::ui::Image> PingIndicatorImage;
  std::string AutoText = "(Auto) ";
  std::vector<engine::Ref<RoomItemUI>> RoomItems;
  std::vector<std::string> Tokens;  // the region token behind each dropdown entry
  float Timer = 0.0f;               // seconds to the next ping refresh

  void ConnectToRandomRoom();
  void CreateRoom();
  // The random room made when a random match finds none.
  void CreateRandomRoom() override;
  void OnRoomListUpdate(const std::vector<rooms::RoomInfo>& roomList) override;
  // Rebuilds the region entries: the auto entry ("AutoText" + autoRegion), then the settings'
  // regions; selects the profile's region without counting it as the player's choice.
  void UpdateServerList(const std::string& autoRegion);
  void UpdatePing();

  void start() override;
  void onEnable() override;
  void update() override;

 private:
  void OnServerSelected(int index);
  RoomItemUI* rowFor(const std::string& roomName);
  void fillRow(RoomItemUI& row, const rooms::RoomInfo& entry, const kit::TrackPreset& track);

  bool serverListBound_ = false;
};

}  // namespace multiplayer
