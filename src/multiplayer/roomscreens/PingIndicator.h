#pragma once
// A ping shown as a number of milliseconds and a quality icon chosen by the thresholds of the
// multiplayer settings.
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace GameBalance {
class MultiplayerSettings;
}

namespace multiplayer {

// Either widget may be absent; the other is still set.
void showPing(int pingMs, engine::ui::Image* indicator, engine::ui::Text* text,
              const GameBalance::MultiplayerSettings& settings);

}  // namespace multiplayer
