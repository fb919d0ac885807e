/*
 * Passes the engine's enable and disable callbacks on to the window's listener actions through
 * SafeInvoke.
 */
#include "menus/Window.h"

#include "foundation/ActionExtentions.h"

namespace menus {

void Window::onEnable() { foundation::ActionExtentions::SafeInvoke(OnEnableAction); }

void Window::onDisable() { foundation::ActionExtentions::SafeInvoke(OnDisableAction); }

}  // namespace menus
