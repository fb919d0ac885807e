/*
 * Keeps a copy of the lobby entry it shows, so a click can hand that entry to the live launcher.
 */
#include "multiplayer/lobby/RoomListItem.h"

#include "multiplayer/lobby/Launcher.h"
#include "platform/engine/ui/Text.h"

namespace multiplayer {

void RoomListItem::SetUp(const rooms::RoomInfo& entry) {
  info = entry;
  if (text) text->setText(info.name);
}

void RoomListItem::OnClick() {
  if (Launcher* launcher = Launcher::Instance.get()) launcher->JoinRoom(info);
}

}  // namespace multiplayer
