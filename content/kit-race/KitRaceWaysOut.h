#pragma once
// The ways out of a kit race: the pause menu under "Canvas/PausePanel" (a pause button, and a
// window with continue, the settings, the next camera view, the car reset and the way back to the
// main menu, over a blocker while paused) with the window stack and the event system it needs,
// and the end-of-race screen's button back to the main menu.
namespace engine {
class SceneObject;
}

namespace kitrace {

// `pausePanel` is the race canvas's child; it is shown, with its menu hidden. The HUD's layout
// stretches it over the screen.
void buildPauseMenu(engine::SceneObject& pausePanel);
// `resultsPanel` is the end-of-race screen's panel.
void addMainMenuButton(engine::SceneObject& resultsPanel);

}  // namespace kitrace
