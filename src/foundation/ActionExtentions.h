#pragma once
// Calls a callback only when it is present.
#include <utility>

namespace foundation::ActionExtentions {

// Works for anything that tests as present and is callable: std::function and multicast
// notifications alike. SafeInvoke(action), SafeInvoke(action, p), SafeInvoke(action, p1, p2).
template <class Action, class... Arguments>
void SafeInvoke(const Action& action, Arguments&&... arguments) {
  if (action) action(std::forward<Arguments>(arguments)...);
}

}  // namespace foundation::ActionExtentions
