#pragma once
// One player's row on the room screen: the car, ready or not, the ping and, in the random room's
// layout, the track the player votes for; the master of a normal room gets a kick button. The
// local player's row also publishes the local ping as the player's "pt" once a ping interval of the
// room service's clock (real time: a headless run covers many game seconds in one real second, and
// every write is a reliable message the server budgets).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace rooms {
struct Player;
}

namespace multiplayer {

class PlayerItemInRoomUI final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> PlayerCarText;
  engine::Ref<engine::ui::Button> KickButton;
  engine::Ref<engine::SceneObject> ReadyObject;
  engine::Ref<engine::SceneObject> NotReadyObject;
  engine::Ref<engine::ui::Image> PingIndicatorImage;
  engine::Ref<engine::ui::Text> PingText;
  engine::Ref<engine::SceneObject> SelectedTrackHolder;  // may be absent
  engine::Ref<engine::ui::Image> TrackIconImage;
  engine::Ref<engine::ui::Image> RegimeIconImage;
  engine::Ref<engine::ui::Text> TrackNameText;
  float Timer = 0.0f;     // seconds to the next ping sample, on the service's clock
  std::string trackName;  // the voted track's name

  // Shows the player's properties; without a kick action the kick button hides.
  void UpdateProperties(const rooms::Player& targetPlayer, std::function<void()> kickAction);

  void update() override;

 private:
  bool isLocalPlayer_ = false;
  std::optional<std::int64_t> lastSampleMs_;  // service time of the last published sample
};

}  // namespace multiplayer
