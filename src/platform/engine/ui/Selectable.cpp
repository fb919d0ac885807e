/*
 * Stores only the press and works out the shown state afresh on each query, from the flags and the
 * event system's current selection. Pointer calls enter through handlePointer, which updates press
 * and selection and then hands the action to the derived widget's handleOwn. Losing
 * interactability or being disabled drops the press.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventSystem.h"

namespace engine::ui {

void Selectable::setInteractable(bool interactable) {
  interactable_ = interactable;
  // handlePointer ignores Up while the widget is not interactable, so a press kept here would
  // still show after switching back on.
  if (!interactable) pressed_ = false;
}

SelectionState Selectable::state() const noexcept {
  if (!isInteractable()) return SelectionState::Disabled;
  // Down both presses and selects, so Pressed has to be tested before Selected to show at all.
  if (pressed_) return SelectionState::Pressed;
  if (isSelected()) return SelectionState::Selected;
  return SelectionState::Normal;
}

Color Selectable::stateColor() const noexcept {
  Color tint = colors_.normal;
  switch (state()) {
    case SelectionState::Normal: tint = colors_.normal; break;
    case SelectionState::Highlighted: tint = colors_.highlighted; break;
    case SelectionState::Pressed: tint = colors_.pressed; break;
    case SelectionState::Selected: tint = colors_.selected; break;
    case SelectionState::Disabled: tint = colors_.disabled; break;
  }
  return tint * colors_.colorMultiplier;
}

void Selectable::select() {
  if (EventSystem* events = EventSystem::current(sceneObject().engine())) events->setSelectedSceneObject(&sceneObject());
}

bool Selectable::isSelected() const {
  const EventSystem* events = EventSystem::current(sceneObject().engine());
  return events != nullptr && events->selectedSceneObject() == &sceneObject();
}

bool Selectable::handles(PointerAction action) const {
  return action == PointerAction::Down || action == PointerAction::Up || handlesOwn(action);
}

void Selectable::handlePointer(PointerAction action, const PointerEvent& event, EventSystem& events) {
  if (!isInteractable()) return;
  if (action == PointerAction::Down) {
    pressed_ = true;
    events.setSelectedSceneObject(&sceneObject());
  } else if (action == PointerAction::Up) {
    pressed_ = false;
  }
  // Comes after the bookkeeping, so the widget's own response already sees the new isPressed().
  if (handlesOwn(action)) handleOwn(action, event, events);
}

void Selectable::onDisable() { pressed_ = false; }

}  // namespace engine::ui
