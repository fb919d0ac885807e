/*
 * Keeps the open flag and the panel object's active state in step.
 */
#include "foundation/Menu.h"

namespace foundation {

void Menu::Open() {
  open = true;
  sceneObject().setActive(true);
}

void Menu::Close() {
  open = false;
  sceneObject().setActive(false);
}

}  // namespace foundation
