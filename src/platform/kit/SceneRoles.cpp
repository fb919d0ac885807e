/*
 * Keeps the main menu's scene name in one process-wide string and compares the active scene with
 * it.
 */
#include "platform/kit/SceneRoles.h"

#include "platform/engine/Engine.h"

namespace kit {
namespace {
std::string& storedName() {
  static std::string name;
  return name;
}
}  // namespace

void setMainMenuSceneName(std::string name) { storedName() = std::move(name); }

const std::string& mainMenuSceneName() noexcept { return storedName(); }

bool inMainMenuScene(engine::Engine& engine) {
  // An empty name matches no scene, not even an unnamed one.
  return !storedName().empty() && engine.scenes().activeScene().name() == storedName();
}

}  // namespace kit
