#pragma once
// A push button: a click runs its listeners, unless the button is not interactable or inactive.
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace engine::ui {

class Button final : public Selectable {
 public:
  Event<>& onClick() noexcept { return onClick_; }
  // A click as a player makes it: runs the listeners only while the button is interactable.
  // Returns whether they ran.
  bool click();
  // Every button's clicks by a pointer, after the button's own listeners (a button without any
  // stays out): where the game hangs its interface click, once for all buttons (a cloned button's
  // own listeners are not copied).
  static Event<>& anyPointerClick();

 protected:
  bool handlesOwn(PointerAction action) const override { return action == PointerAction::Click; }
  void handleOwn(PointerAction action, const PointerEvent& event, EventSystem& events) override;

 private:
  Event<> onClick_;
};

}  // namespace engine::ui
