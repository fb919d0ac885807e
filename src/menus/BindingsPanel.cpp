/*
 * Shows the keys bound to each action and lets the player rebind them. A click on replace or add
 * records a wait for one action and device; update() then watches the input each frame and hands
 * the first suitable press to bind(). Changes go to the shared InputBindings, and store() saves
 * them and redraws the labels. At most one wait exists at a time, and show() derives the labels
 * from it and the current bindings.
 */
#include "menus/BindingsPanel.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace menus {
namespace {

// "W" and "Up" give "W, Up"; an empty list gives the unbound text.
std::string listed(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) out += (out.empty() ? "" : ", ") + key;
  return out.empty() ? BindingsPanel::unboundText : out;
}

bool anyMouseButton(const engine::Input& input) {
  for (int i = 0; i < engine::bindableMouseButtons; ++i) {
    if (input.getMouseButton(i) || input.getMouseButtonDown(i)) return true;
  }
  return false;
}

// Nothing is pressed or went down this frame: the press that opened a wait is over.
bool idle(const engine::Input& input) { return input.keysDown().empty() && !anyMouseButton(input); }

// The first input of the device's kind that went down this frame: a key or a mouse button for the
// keyboard, a controller button for the controller.
std::optional<std::string> caught(const engine::Input& input, engine::InputDevice device) {
  // Keys are tried before mouse buttons, so a key wins when both go down in the same frame.
  for (const std::string& key : input.keysDown()) {
    if (engine::bindable(device, key)) return key;
  }
  // A mouse click does not end a controller wait.
  if (device == engine::InputDevice::Controller) return std::nullopt;
  for (int i = 0; i < engine::bindableMouseButtons; ++i) {
    if (input.getMouseButtonDown(i)) return engine::mouseKey(i);
  }
  return std::nullopt;
}

}  // namespace

void BindingsPanel::start() {
  // Loaded before show() below, which reads the labels from these bindings.
  engine::InputBindings::load(engine().preferences(), engine().log());
  // Each listener copies this reference and checks it on the click, so a button that outlives the
  // panel does nothing.
  const engine::Ref<BindingsPanel> self(*this);
  const auto onClick = [&self](const engine::Ref<engine::ui::Button>& button, auto what) {
    if (engine::ui::Button* shown = button.get()) {
      shown->onClick().addListener([self, what] {
        if (BindingsPanel* panel = self.get()) what(*panel);
      });
    }
  };
  for (const Row& row : rows) {
    for (const engine::InputDevice device : {engine::InputDevice::Keyboard, engine::InputDevice::Controller}) {
      const Column& column = device == engine::InputDevice::Keyboard ? row.keyboard : row.controller;
      const engine::InputAction action = row.action;
      onClick(column.replace, [action, device](BindingsPanel& panel) { panel.listen(action, device, Capture::Replace); });
      onClick(column.add, [action, device](BindingsPanel& panel) { panel.listen(action, device, Capture::Add); });
    }
    onClick(row.reset, [action = row.action](BindingsPanel& panel) { panel.resetAction(action); });
  }
  onClick(defaults, [](BindingsPanel& panel) { panel.resetToDefaults(); });
  show();
}

void BindingsPanel::listen(engine::InputAction action, engine::InputDevice device, Capture capture) {
  // Replaces a wait already open elsewhere; the full redraw puts that column's keys back.
  waiting_ = Waiting{action, device, capture};
  show();
}

void BindingsPanel::resetAction(engine::InputAction action) {
  // Dropped before store() redraws, or the column would keep its waiting text and the next press
  // would still be bound.
  waiting_.reset();
  engine::InputBindings::resetToDefault(action);
  store();
}

void BindingsPanel::resetToDefaults() {
  waiting_.reset();
  engine::InputBindings::resetToDefaults();
  store();
}

void BindingsPanel::update() {
  if (!waiting_) return;
  const engine::Input& input = engine().input();
  // The click that opened the wait may still be down and would itself be caught as a mouse
  // binding. Catching starts no earlier than the frame after an idle one.
  if (!waiting_->armed) {
    waiting_->armed = idle(input);
    return;
  }
  if (const std::optional<std::string> key = caught(input, waiting_->device)) bind(*key);
}

// An add of an input already bound changes nothing but still ends the wait.
void BindingsPanel::bind(const std::string& key) {
  // Copied because the reset destroys the stored wait, and reset first so that the redraw shows
  // keys instead of the waiting text.
  const Waiting waited = *waiting_;
  waiting_.reset();
  // The comma expression makes a replace count as a change, so it is saved even when the key was
  // already bound.
  const bool changed = waited.capture == Capture::Add ? engine::InputBindings::add(waited.action, waited.device, key)
                                                      : (engine::InputBindings::set(waited.action, waited.device, {key}), true);
  if (changed) {
    store();
  } else {
    show();
  }
}

void BindingsPanel::store() {
  engine::InputBindings::save(engine().preferences());
  show();
}

void BindingsPanel::show() {
  for (const Row& row : rows) {
    const auto label = [&](const Column& column, engine::InputDevice device, const char* waitText) {
      engine::ui::Text* shown = column.text.get();
      if (shown == nullptr) return;
      const bool waitingHere = waiting_ && waiting_->action == row.action && waiting_->device == device;
      shown->setText(waitingHere ? waitText : listed(engine::InputBindings::keys(row.action, device)));
    };
    label(row.keyboard, engine::InputDevice::Keyboard, waitingText);
    label(row.controller, engine::InputDevice::Controller, waitingPadText);
  }
}

}  // namespace menus
