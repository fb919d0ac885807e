#pragma once
// One row of the room list: the room's track and regime icons, its host, its track and how full it
// is; a click on the row's button joins the room.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/rooms/client/RoomTypes.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace multiplayer {

class RoomItemUI final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> TrackIcon;
  engine::Ref<engine::ui::Image> RegimeIcon;
  engine::Ref<engine::ui::Text> HostNickNameText;
  engine::Ref<engine::ui::Text> SelectedTrackText;
  engine::Ref<engine::ui::Text> PlayersText;
  engine::Ref<engine::ui::Button> OnClickButton;
  std::optional<rooms::RoomInfo> Room;  // empty until the row is filled

  // Stores the entry, sets the pictures and texts, and makes a click run only `onClickAction`.
  void UpdateInfo(const rooms::RoomInfo& room, engine::ui::SpritePtr trackIcon, engine::ui::SpritePtr regimeIcon,
                  const std::string& hostNickNameText, const std::string& selectedTrackText,
                  const std::string& playersText, std::function<void()> onClickAction);
};

}  // namespace multiplayer
