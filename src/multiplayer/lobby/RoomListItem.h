#pragma once
// A row of the launcher's room list: the room's name; a click (on the row's own button, when it
// has one) joins that room.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rooms/client/RoomTypes.h"

namespace engine::ui {
class Text;
}

namespace multiplayer {

class RoomListItem final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> text;
  rooms::RoomInfo info;

  void SetUp(const rooms::RoomInfo& entry);
  void OnClick();
};

}  // namespace multiplayer
