#pragma once
// The main menu's online window: the multiplayer window with the room list outside a room and a
// room screen for normal and for random rooms. The room screens choose car and track through the
// main menu's own choosers.
namespace engine {
class SceneObject;
}
namespace menus {
class SelectCarMenuUI;
class SelectTrackMenuUI;
}  // namespace menus
namespace multiplayer {
class LobbyManager;
}

namespace content {

// Adds the window, hidden, under the canvas.
multiplayer::LobbyManager& addOnlineWindow(engine::SceneObject& canvas, menus::SelectTrackMenuUI& tracks,
                                           menus::SelectCarMenuUI& cars);

}  // namespace content
