#pragma once
// Binds a button's click to an action on a behaviour (a member function or any callable taking it). The
// listener holds the behaviour weakly, since the button may outlive it; a missing button binds nothing.
#include <functional>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace engine::ui {

template <class Target, class Action>
void bindClick(const Ref<Button>& button, Target& target, Action action) {
  Button* present = button.get();
  if (present == nullptr) return;
  present->onClick().addListener([self = Ref<Target>(target), action = std::move(action)] {
    if (Target* alive = self.get()) std::invoke(action, *alive);
  });
}

}  // namespace engine::ui
