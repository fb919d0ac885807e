#pragma once
// Which scene is the main menu's showroom, where cars stand inert and silent. The kit's settings
// registry sets the name when it loads the game settings; until then no scene is the main menu.
#include <string>

namespace engine {
class Engine;
}

namespace kit {

void setMainMenuSceneName(std::string name);
const std::string& mainMenuSceneName() noexcept;
// True when the engine's active scene carries the main menu's name.
bool inMainMenuScene(engine::Engine& engine);

}  // namespace kit
