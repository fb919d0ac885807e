// The settings scene: the event system and a copy of the settings panel, whose back button goes
// back to the scene that opened the settings.
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SettingsPanel.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/EventSystem.h"

namespace content {

void buildSettingScene(engine::Scene& scene) {
  addBackdrop(scene);
  scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  addSettingsPanel(scene.engine(), menus::SettingController::Placement::Scene);
}

}  // namespace content
