#pragma once
// The self-play's finger: a tap at the centre of a widget, routed by the event system as a
// player's touch is, so it only reaches what a player could reach there.
#include <string>

namespace engine {
class Engine;
}

namespace app {

// True when the widget at PATH was shown, clickable and tapped; false when it is not (yet) there.
bool tapWidget(engine::Engine& engine, const std::string& path);

}  // namespace app
