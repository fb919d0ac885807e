#pragma once
// Binds a button's click to an action on a window. The listener holds the window weakly, since the
// button may outlive it; a missing button binds nothing.
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace menus {

template <class Target, class Action>
void BindClick(const engine::Ref<engine::ui::Button>& button, Target& target, Action action) {
  engine::ui::Button* present = button.get();
  if (present == nullptr) return;
  present->onClick().addListener([self = engine::Ref<Target>(target), action = std::move(action)] {
    if (Target* alive = self.get()) action(*alive);
  });
}

}  // namespace menus
