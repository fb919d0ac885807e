#pragma once
// What the money label asks of the window stack: whether its history holds a window. The menus
// set the question once their window stack exists; until then there is no history.
#include <functional>

namespace arcade {

struct WindowHistory {
  static inline std::function<bool()> HasWindowsHistory;

  static bool holdsWindow() { return HasWindowsHistory && HasWindowsHistory(); }
};

}  // namespace arcade
