/*
 * Passes the pointer changes and typed text gathered from the devices on to the UI, in the order
 * they arrived. It stores nothing itself: the event system and the focused field are looked up
 * through the engine on each call.
 */
#include "platform/frontend/PointerRouter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Utf8.h"

namespace frontend {

namespace ui = engine::ui;

void routePointers(engine::Engine& engine, const std::vector<PointerChange>& changes) {
  for (const PointerChange& change : changes) {
    // Looked up for every change: a click may load a scene or destroy the event system.
    ui::EventSystem* events = ui::EventSystem::current(engine);
    // Without an event system the remaining changes are dropped too.
    if (!events) return;
    switch (change.kind) {
      case PointerChange::Kind::Press:
        events->route(ui::PointerAction::Down, change.position, change.pointerId, change.button);
        break;
      case PointerChange::Kind::Move:
        // Hovering is not routed; a move counts as a drag while the pointer is down.
        if (change.pressed) events->route(ui::PointerAction::Drag, change.position, change.pointerId, change.button);
        break;
      case PointerChange::Kind::Release:
        events->route(ui::PointerAction::Up, change.position, change.pointerId, change.button);
        break;
    }
  }
}

namespace {
// Null both when there is no event system and when no field has the focus.
ui::InputField* focusedField(const engine::Engine& engine) {
  const ui::EventSystem* events = ui::EventSystem::current(engine);
  return events ? events->focusedInputField() : nullptr;
}
}  // namespace

void typeIntoFocusedField(engine::Engine& engine, const std::string& text, const std::vector<std::string>& editKeys) {
  ui::InputField* field = focusedField(engine);
  if (!field) return;
  // Text goes in before the editing keys: "ab" with "c" typed and one backspace in the same batch
  // ends as "ab".
  if (!text.empty()) field->setText(field->text() + text);
  for (const std::string& key : editKeys) {
    if (key == "backspace") {
      field->setText(std::string(ui::utf8::dropLast(field->text())));
    } else {
      // Any key but backspace ends the edit, and the keys after it are ignored because the field
      // no longer takes them.
      field->deactivate();
      return;
    }
  }
}

bool textFieldFocused(const engine::Engine& engine) { return focusedField(engine) != nullptr; }

}  // namespace frontend
