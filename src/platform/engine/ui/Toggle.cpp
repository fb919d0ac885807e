/*
 * Switches a toggle while keeping its group's rules. The set method decides whether a change is
 * allowed and tells the group, while apply makes the change without asking. A group takes part
 * only while both it and the toggle are active and enabled.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::set(bool on, bool notify) {
  ToggleGroup* group = group_.get();
  if (group == nullptr || !group->isActiveAndEnabled() || !isActiveAndEnabled()) {
    apply(on, notify);
    return;
  }
  if (on) {
    apply(true, notify);
    // This toggle is already on and has notified before the others go off, so its listeners can
    // still find another one on.
    group->toggleTurnedOn(*this, notify);
    return;
  }
  // A group that may not be switched off keeps its last toggle on.
  if (!group->allowSwitchOff() && isOn_ && group->activeToggles().size() == 1) return;
  apply(false, notify);
}

void Toggle::apply(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  // The mark follows before listeners run, so they see it match the value.
  if (Graphic* mark = graphic_.get()) mark->setEnabled(on);
  if (notify) onValueChanged_.invoke(on);
}

void Toggle::setGroup(ToggleGroup* group) {
  group_ = group;
  if (isOn_ && group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled()) group->toggleTurnedOn(*this, true);
}

void Toggle::setGraphic(Graphic* checkMark) {
  graphic_ = checkMark;
  if (checkMark != nullptr) checkMark->setEnabled(isOn_);
}

void Toggle::handleOwn(PointerAction /*action*/, const PointerEvent& /*event*/, EventSystem& /*events*/) {
  const ToggleGroup* group = group_.get();
  if (isOn_ && group != nullptr && !group->allowSwitchOff()) return;
  setIsOn(!isOn_);
}

}  // namespace engine::ui
