#include "menus/SettingController.h"

#include <functional>

#include "foundation/SettingsReturn.h"
#include "menus/Window.h"
#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"

namespace menus {
namespace {

void hideParentOf(const engine::SceneObject& object) {
  // An object at the root has no parent, so nothing is hidden.
  if (engine::Transform* parent = object.transform().parent()) parent->sceneObject().setActive(false);
}

}  // namespace

void SettingController::awake() {
  using engine::ui::bindClick;
  bindClick(DisplayTabButton, *this, std::mem_fn(&SettingController::OnDisplay));
  bindClick(AudioTabButton, *this, std::mem_fn(&SettingController::OnAudio));
  bindClick(ControlsTabButton, *this, std::mem_fn(&SettingController::OnControls));
  bindClick(BackButton, *this, std::mem_fn(&SettingController::OnBack));
}

void SettingController::OnDisplay() { ShowOnly(display); }

void SettingController::OnAudio() { ShowOnly(audio); }

void SettingController::OnControls() { ShowOnly(controls); }

void SettingController::ShowOnly(const engine::Ref<engine::SceneObject>& shown) {
  for (const engine::Ref<engine::SceneObject>* panel : {&audio, &display, &controls}) {
    // If the requested panel is unassigned, no object matches and the remaining panels are all
    // hidden.
    if (engine::SceneObject* object = panel->get()) object->setActive(panel->get() == shown.get());
  }
}

void SettingController::OnClicked(engine::ui::Button& button) { hideParentOf(button.sceneObject()); }

void SettingController::OnCross() {
  // The cross is looked up by name on each call; without a match nothing happens.
  if (const engine::SceneObject* cross = engine().find(crossName)) hideParentOf(*cross);
}

// Hiding the panel itself, as the screen once did, left the settings scene an empty canvas with no
// way on; each placement closes the panel the way its surroundings expect instead.
void SettingController::OnBack() {
  switch (placement) {
    case Placement::Scene:
      foundation::leaveSettings(engine());
      return;
    case Placement::Window:
      if (WindowsController* windows = WindowsController::Instance()) {
        windows->OnBack(false);
      } else {
        engine().log().warning("SettingController: no window stack to go back in");
      }
      return;
    case Placement::Overlay:
      // The overlay is a copy made for this opening; nothing else refers to it.
      engine().destroy(sceneObject());
      return;
  }
}

}  // namespace menus
