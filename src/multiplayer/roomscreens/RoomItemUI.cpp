/*
 * Copies a room entry and its prepared pictures and texts into a list row. The caller does the
 * formatting and supplies the click action; the stored Room is what the room list later matches by
 * name to reuse this row, so it must be set on every fill.
 */
#include "multiplayer/roomscreens/RoomItemUI.h"

#include <utility>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace multiplayer {

void RoomItemUI::UpdateInfo(const rooms::RoomInfo& room, engine::ui::SpritePtr trackIcon,
                            engine::ui::SpritePtr regimeIcon, const std::string& hostNickNameText,
                            const std::string& selectedTrackText, const std::string& playersText,
                            std::function<void()> onClickAction) {
  Room = room;
  if (TrackIcon) TrackIcon->setSprite(std::move(trackIcon));
  if (RegimeIcon) RegimeIcon->setSprite(std::move(regimeIcon));
  if (HostNickNameText) HostNickNameText->setText(hostNickNameText);
  if (SelectedTrackText) SelectedTrackText->setText(selectedTrackText);
  if (PlayersText) PlayersText->setText(playersText);
  if (OnClickButton) {
    // A reused row still carries the listener of its last fill, and without this a click would run
    // both actions.
    OnClickButton->onClick().removeAllListeners();
    OnClickButton->onClick().addListener(std::move(onClickAction));
  }
}

}  // namespace multiplayer
