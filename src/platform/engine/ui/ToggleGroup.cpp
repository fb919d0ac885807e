/*
 * Keeps no member list: each query searches the engine's toggles for the active ones that name
 * this group, so membership cannot go stale but each call costs a search. Changes go straight to
 * Toggle::apply.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> members = sceneObject().engine().findObjectsOfType<Toggle>();
  std::erase_if(members, [&](const Toggle* t) { return t->group() != this || !t->isActiveAndEnabled(); });
  return members;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> on = toggles();
  std::erase_if(on, [](const Toggle* t) { return !t->isOn(); });
  return on;
}

bool ToggleGroup::anyTogglesOn() const {
  const std::vector<Toggle*> members = toggles();
  return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::setAllTogglesOff() {
  // Toggle::set would refuse to turn off the last one when switching off is not allowed; apply
  // does not ask.
  for (Toggle* toggle : toggles()) toggle->apply(false, true);
}

void ToggleGroup::toggleTurnedOn(const Toggle& on, bool notify) {
  for (Toggle* toggle : toggles()) {
    // apply returns early for toggles already off, so only those that were on notify.
    if (toggle != &on) toggle->apply(false, notify);
  }
}

}  // namespace engine::ui
