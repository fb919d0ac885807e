#pragma once
// The multiplayer window: connects to the region of the player profile, joins the lobby, and
// shows the room list outside a room, the room screen in a normal room and the random room's
// screen in a random room. Its back step asks before leaving a room.
#include <string>

#include "menus/WindowWithShowHideAnimators.h"
#include "platform/engine/Ref.h"
#include "platform/rooms/client/RoomListener.h"

namespace rooms {
class RoomService;
}

namespace multiplayer {

class RoomListPanel;
class RoomScreenPanel;

class LobbyManager final : public menus::WindowWithShowHideAnimators, private rooms::RoomListener {
 public:
  engine::Ref<RoomListPanel> RoomListHolder;
  engine::Ref<RoomScreenPanel> InRoomHolder;
  engine::Ref<RoomScreenPanel> InRandomRoomHolder;
  std::string LeaveRoomMessage = "leave the room?";

  // Connects the current engine's room service again: disconnects first when connected, then
  // connects to the profile's region (the empty token: the best one).
  static void ConnectToServer();
  // Opens this window when the player is still in a room, and the master opens the room again.
  void CheckCurrentConnection();
  bool InRoom() const;
  void UpdateHolders();

  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  static void connectTo(rooms::RoomService& service);
  void OnBackAction();

  void onConnected() override;
  void onConnectedToMaster() override;
  void onJoinedLobby() override;
  void onLeftLobby() override;
  void onCreatedRoom() override;
  void onJoinedRoom() override;
  void onLeftRoom() override;
  void onRoomListUpdate(const std::vector<rooms::RoomInfo>& rooms) override;
  void onCreateRoomFailed(int code, const std::string& message) override;
  void onJoinRoomFailed(int code, const std::string& message) override;
  void onJoinRandomFailed(int code, const std::string& message) override;

  void failed(const std::string& line, const std::string& message);
  void log(const std::string& line) const;

  rooms::RoomService* service_ = nullptr;  // the service listened to while enabled
};

}  // namespace multiplayer
