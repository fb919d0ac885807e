#pragma once
// A row of the launcher's player list: the player's nickname. The row goes when its player leaves
// the room, or when the local player does.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rooms/client/RoomListener.h"

namespace engine::ui {
class Text;
}
namespace rooms {
class RoomService;
}

namespace multiplayer {

class PlayerListItem final : public engine::Behaviour, private rooms::RoomListener {
 public:
  engine::Ref<engine::ui::Text> text;
  rooms::Player player;

  void SetUp(const rooms::Player& who);

  void onEnable() override;
  void onDisable() override;

 private:
  void onPlayerLeft(const rooms::Player& who) override;
  void onLeftRoom() override;

  rooms::RoomService* service_ = nullptr;
};

}  // namespace multiplayer
