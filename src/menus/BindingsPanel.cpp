#include "menus/BindingsPanel.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace menus {
namespace {

std::string listed(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) out += (out.empty() ? "" : ", ") + key;
  return out.empty() ? BindingsPanel::unboundText : out;
}

}  // namespace

void BindingsPanel::start() {
  engine::InputBindings::load(engine().preferences());
  const engine::Ref<BindingsPanel> self(*this);
  for (const Row& row : rows) {
    for (const engine::InputDevice device : {engine::InputDevice::Keyboard, engine::InputDevice::Controller}) {
      engine::ui::Button* button = (device == engine::InputDevice::Keyboard ? row.keyboard : row.controller).get();
      if (button == nullptr) continue;
      button->onClick().addListener([self, action = row.action, device] {
        if (BindingsPanel* panel = self.get()) panel->listen(action, device);
      });
    }
  }
  if (engine::ui::Button* button = defaults.get()) {
    button->onClick().addListener([self] {
      if (BindingsPanel* panel = self.get()) panel->resetToDefaults();
    });
  }
  show();
}

void BindingsPanel::listen(engine::InputAction action, engine::InputDevice device) {
  waiting_ = Waiting{action, device};
  show();
}

void BindingsPanel::resetToDefaults() {
  waiting_.reset();
  engine::InputBindings::resetToDefaults();
  store();
}

// The first key of the awaited kind: a keyboard binding ignores controller buttons and back.
void BindingsPanel::update() {
  if (!waiting_) return;
  const bool wantPad = waiting_->device == engine::InputDevice::Controller;
  for (const std::string& key : engine().input().keysDown()) {
    if (engine::isPadKey(key) != wantPad) continue;
    engine::InputBindings::set(waiting_->action, waiting_->device, {key});
    waiting_.reset();
    store();
    return;
  }
}

void BindingsPanel::store() {
  engine::InputBindings::save(engine().preferences());
  show();
}

void BindingsPanel::show() {
  for (const Row& row : rows) {
    const auto label = [&](const engine::Ref<engine::ui::Text>& text, engine::InputDevice device, const char* waitText) {
      engine::ui::Text* shown = text.get();
      if (shown == nullptr) return;
      const bool waitingHere = waiting_ && waiting_->action == row.action && waiting_->device == device;
      shown->setText(waitingHere ? waitText : listed(engine::InputBindings::keys(row.action, device)));
    };
    label(row.keyboardText, engine::InputDevice::Keyboard, waitingText);
    label(row.controllerText, engine::InputDevice::Controller, waitingPadText);
  }
}

}  // namespace menus
