/*
 * Ties the three control toggles, the stored mode and the static flags of SwitchController
 * together. A toggle's listener leads to choose(), which sets the check marks and writes the mode;
 * update() reads the mode back, switches the matching toggle on and raises the matching flag. The
 * preference is the only link between the two halves. The flags are only raised here, never
 * lowered.
 */
#include "race/ControlManager.h"

#include "foundation/PreferenceKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "race/SwitchController.h"

namespace race {
namespace {

// The check mark of a toggle is child 0 of its child 0.
void showCheckMark(const engine::Ref<engine::ui::Toggle>& toggle, bool shown) {
  engine::ui::Toggle* widget = toggle.get();
  if (widget == nullptr) return;
  engine::Transform* box = widget->transform().child(0);
  engine::Transform* mark = box != nullptr ? box->child(0) : nullptr;
  if (mark != nullptr) mark->sceneObject().setActive(shown);
}

void switchOn(const engine::Ref<engine::ui::Toggle>& toggle) {
  if (engine::ui::Toggle* widget = toggle.get()) widget->setIsOn(true);
}

}  // namespace

void ControlManager::start() {
  const std::pair<engine::Ref<engine::ui::Toggle>*, void (ControlManager::*)()> wiring[] = {
      {&automatic, &ControlManager::AutomaticToggleValueChanged},
      {&manul, &ControlManager::ManulToggleValueChanged},
      {&Tilt, &ControlManager::TiltToggleValueChanged}};
  for (const auto& [toggle, handler] : wiring) {
    if (engine::ui::Toggle* widget = toggle->get()) {
      // handler is copied into the listener, which is called long after the local wiring table is
      // gone.
      widget->onValueChanged().addListener([this, handler](bool) { (this->*handler)(); });
    }
  }
}

void ControlManager::AutomaticToggleValueChanged() { choose(automatic, foundation::keys::controlAutomatic); }
void ControlManager::ManulToggleValueChanged() { choose(manul, foundation::keys::controlManual); }
void ControlManager::TiltToggleValueChanged() { choose(Tilt, foundation::keys::controlTilt); }

void ControlManager::choose(const engine::Ref<engine::ui::Toggle>& chosen, const char* mode) {
  // The chosen toggle is recognised by its address, so callers must pass one of the three members
  // itself; with a copy all three marks would be hidden.
  for (const engine::Ref<engine::ui::Toggle>* each : {&automatic, &manul, &Tilt}) showCheckMark(*each, each == &chosen);
  engine().preferences().setString(foundation::keys::SelectedToggle, mode);
}

void ControlManager::update() {
  // A stored text that matches none of the three modes leaves toggles and flags as they are.
  const std::string stored = engine().preferences().getString(foundation::keys::SelectedToggle);
  if (stored == foundation::keys::controlAutomatic) {
    switchOn(automatic);
    SwitchController::IsAutomatic = true;
  } else if (stored == foundation::keys::controlManual) {
    switchOn(manul);
    SwitchController::IsManul = true;
  } else if (stored == foundation::keys::controlTilt) {
    switchOn(Tilt);
    SwitchController::IsTilt = true;
  }
}

}  // namespace race
