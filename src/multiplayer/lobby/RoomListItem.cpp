#include "multiplayer/lobby/RoomListItem.h"

#include "multiplayer/lobby/Launcher.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace multiplayer {

void RoomListItem::SetUp(const rooms::RoomInfo& entry) {
  info = entry;
  if (text) text->setText(info.name);
  // A row is a copy of the template: a click bound on the template would join the template's room.
  if (auto* button = getComponent<engine::ui::Button>()) {
    button->onClick().removeAllListeners();
    button->onClick().addListener([self = engine::Ref<RoomListItem>(*this)] {
      if (RoomListItem* row = self.get()) row->OnClick();
    });
  }
}

void RoomListItem::OnClick() {
  if (Launcher* launcher = Launcher::Instance.get()) launcher->JoinRoom(info);
}

}  // namespace multiplayer
