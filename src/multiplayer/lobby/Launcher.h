#pragma once
// The launcher's lobby: connects, lists the lobby's rooms, creates and joins rooms by typed name,
// lists the room's players, and lets the master load the race scene of the stored city and track
// for the whole room, showing the load's progress.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rooms/client/RoomListener.h"

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui
namespace rooms {
class RoomService;
}

namespace multiplayer {

class PlayerListItem;
class RoomListItem;

class Launcher final : public engine::Behaviour, private rooms::RoomListener {
 public:
  inline static engine::Ref<Launcher> Instance;

  engine::Ref<engine::ui::InputField> roomNameInputField;
  engine::Ref<engine::ui::Text> roomNameText;
  engine::Ref<engine::ui::Text> Score;
  engine::Ref<engine::SceneObject> roomListContent;
  engine::Ref<engine::SceneObject> playerListContent;
  engine::Ref<RoomListItem> roomListItemTemplate;
  engine::Ref<PlayerListItem> playerListItemTemplate;
  engine::Ref<engine::ui::Button> startGameButton;
  engine::Ref<engine::SceneObject> ValidationPopup;
  engine::Ref<engine::SceneObject> InternetPopup;
  engine::Ref<engine::ui::Image> loadingBar;
  engine::Ref<engine::ui::Text> loadingText;
  engine::Ref<engine::ui::Text> userName;
  int IndexCity = 0;
  int Count = 0;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  void CreateRoom();
  // Master only (only the master sees the button).
  void StartGame();
  void LeaveRoom();
  void JoinRoom(const rooms::RoomInfo& info);
  void ok();
  void OnOk();

 private:
  void onConnectedToMaster() override;
  void onJoinedLobby() override;
  void onJoinedRoom() override;
  void onPlayerEntered(const rooms::Player& player) override;
  void onMasterClientSwitched(const rooms::Player& newMaster) override;
  void onCreateRoomFailed(int code, const std::string& message) override;
  void onJoinRoomFailed(int code, const std::string& message) override;
  void onLeftRoom() override;
  void onRoomListUpdate(const std::vector<rooms::RoomInfo>& rooms) override;

  engine::Routine LevelStart();
  void openMenu(const char* name);
  void addPlayerRow(const rooms::Player& player);
  void showStartButtonToMaster();
  void failed(const std::string& line);
  void log(const std::string& line);

  rooms::RoomService* service_ = nullptr;
  std::map<std::string, rooms::RoomInfo> rooms_;  // the lobby's rooms by name
};

}  // namespace multiplayer
