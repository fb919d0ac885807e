#pragma once
// The base of widgets a player operates: an interactable flag, the colour set that tints its target
// graphic by state, and selection through the event system. A widget that is not interactable, or
// whose object is inactive, ignores the player; its object's behaviours still get pointer calls.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerInput.h"

namespace engine::ui {

struct ColorBlock {
  Color normal{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color selected{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // seconds the front end takes to blend between state colours
  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// Highlighted is the hover state, which only a front end with a mouse shows.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component, public PointerInput {
 public:
  bool interactable() const noexcept { return interactable_; }
  void setInteractable(bool interactable);
  // Interactable, and its object active with this component enabled.
  bool isInteractable() const noexcept { return interactable_ && isActiveAndEnabled(); }

  const ColorBlock& colors() const noexcept { return colors_; }
  void setColors(const ColorBlock& colors) noexcept { colors_ = colors; }
  Graphic* targetGraphic() const noexcept { return targetGraphic_.get(); }
  void setTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

  SelectionState state() const noexcept;
  // The tint of the state: its colour times the multiplier.
  Color stateColor() const noexcept;

  // Makes this widget the event system's selected object (nothing without an event system).
  void select();
  bool isSelected() const;
  bool isPressed() const noexcept { return pressed_; }

  bool handles(PointerAction action) const override;
  void handlePointer(PointerAction action, const PointerEvent& event, EventSystem& events) override;

  void onDisable() override;

 protected:
  friend class EventSystem;
  // Called by the event system when this widget gains or loses the selection.
  virtual void onSelected() {}
  virtual void onDeselected() {}
  // The widget's own response to a pointer action, only while interactable.
  virtual bool handlesOwn(PointerAction /*action*/) const { return false; }
  virtual void handleOwn(PointerAction /*action*/, const PointerEvent& /*event*/, EventSystem& /*events*/) {}

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;
};

}  // namespace engine::ui
