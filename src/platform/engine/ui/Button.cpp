#include "platform/engine/ui/Button.h"

namespace engine::ui {

bool Button::click() {
  if (!isInteractable()) return false;
  onClick_.invoke();
  return true;
}

// A button that does nothing on a click (a driving pedal held by its fingers) makes no click sound.
void Button::handleOwn(PointerAction /*action*/, const PointerEvent& /*event*/, EventSystem& /*events*/) {
  const bool answers = onClick_.listenerCount() > 0;
  onClick_.invoke();
  if (answers) anyPointerClick().invoke();
}

Event<>& Button::anyPointerClick() {
  static Event<> event;
  return event;
}

}  // namespace engine::ui
