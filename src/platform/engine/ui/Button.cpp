#include "platform/engine/ui/Button.h"

namespace engine::ui {

bool Button::click() {
  if (!isInteractable()) return false;
  onClick_.invoke();
  return true;
}

void Button::handleOwn(PointerAction /*action*/, const PointerEvent& /*event*/, EventSystem& /*events*/) {
  onClick_.invoke();
  anyPointerClick().invoke();
}

Event<>& Button::anyPointerClick() {
  static Event<> event;
  return event;
}

}  // namespace engine::ui
