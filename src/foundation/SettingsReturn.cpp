/*
 * Remembers one scene name across scene changes so that leaving the settings can load it again.
 */
#include "foundation/SettingsReturn.h"

#include <string>

#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"

namespace foundation {
namespace {

// Process-wide, like the other choices that outlive a scene.
std::string& returnScene() {
  static std::string name;
  return name;
}

}  // namespace

void openSettings(engine::Engine& engine) {
  const std::string& current = engine.scenes().activeScene().name();
  // Opening the settings from within themselves keeps the earlier name; otherwise going back would
  // reload the settings.
  if (current != scenes::Setting) returnScene() = current;
  engine.scenes().loadScene(scenes::Setting);
}

void leaveSettings(engine::Engine& engine) {
  const std::string& target = returnScene();
  const bool known = !target.empty() && engine.scenes().hasScene(target);
  engine.scenes().loadScene(known ? target : std::string(scenes::Dashboard));
  // Cleared last, since target refers to this same string.
  returnScene().clear();
}

}  // namespace foundation
