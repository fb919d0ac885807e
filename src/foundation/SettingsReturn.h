#pragma once
// The settings scene goes back to the scene that opened it. A screen opens it with openSettings(),
// which remembers the active scene; the settings screen's back button calls leaveSettings().
namespace engine {
class Engine;
}

namespace foundation {

// Remembers the active scene and loads "Setting".
void openSettings(engine::Engine& engine);
// Loads the scene that opened the settings scene, or the dashboard when it was opened another way
// (the remembered scene is gone from the catalogue, or nothing opened it).
void leaveSettings(engine::Engine& engine);

}  // namespace foundation
