#pragma once
// The window of the player's personal bests (total score, best score with its car, best race time,
// total distance) with a close button that the scene binds: the main menu's results window and the
// results scene's bests window. It starts hidden.
namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine
namespace race {
class BestResultsUI;
}

namespace content {

struct BestResultsWindow {
  race::BestResultsUI& window;
  engine::ui::Button& close;
};

BestResultsWindow addBestResultsWindow(engine::SceneObject& parent, const char* name);

}  // namespace content
