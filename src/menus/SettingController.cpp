/*
 * Switches between the audio, display and controls panels by activating one and deactivating the
 * others, and hides panels through their buttons.
 */
#include "menus/SettingController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"

namespace menus {
namespace {

void hideParentOf(const engine::SceneObject& object) {
  // An object at the root has no parent, so nothing is hidden.
  if (engine::Transform* parent = object.transform().parent()) parent->sceneObject().setActive(false);
}

}  // namespace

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

void SettingController::OnBack() { sceneObject().setActive(false); }

}  // namespace menus
