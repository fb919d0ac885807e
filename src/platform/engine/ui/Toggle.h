#pragma once
// An on/off switch; a click flips it. Its check-mark graphic is enabled exactly while it is on. A
// change, by the player or by code, notifies onValueChanged once, and only when the value really
// changes.
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace engine::ui {

class Toggle final : public Selectable {
 public:
  bool isOn() const noexcept { return isOn_; }
  void setIsOn(bool on) { set(on, true); }
  void setIsOnWithoutNotify(bool on) { set(on, false); }

  ToggleGroup* group() const noexcept { return group_.get(); }
  // Joining a group while on turns the group's other toggles off.
  void setGroup(ToggleGroup* group);
  Graphic* graphic() const noexcept { return graphic_.get(); }
  void setGraphic(Graphic* checkMark);

  Event<bool>& onValueChanged() noexcept { return onValueChanged_; }

 protected:
  bool handlesOwn(PointerAction action) const override { return action == PointerAction::Click; }
  void handleOwn(PointerAction action, const PointerEvent& event, EventSystem& events) override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void apply(bool on, bool notify);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  Event<bool> onValueChanged_;
};

}  // namespace engine::ui
