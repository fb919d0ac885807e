/*
 * Switches menus by walking the array and acting on each entry's name and open flag; unset entries
 * are skipped. A name that matches nothing still closes whatever is open.
 */
#include "multiplayer/lobby/MenuManagerOnline.h"

#include "foundation/Menu.h"

namespace multiplayer {

void MenuManagerOnline::awake() { Instance = *this; }

void MenuManagerOnline::OpenMenu(const std::string& menuName) {
  for (const engine::Ref<foundation::Menu>& menu : menus) {
    if (!menu) continue;
    if (menu->menuName == menuName) {
      menu->Open();
    } else if (menu->open) {
      CloseMenu(*menu);
    }
  }
}

// The given menu is closed too if it was open, then opened again; it need not be in the array.
void MenuManagerOnline::OpenMenu(foundation::Menu& menu) {
  for (const engine::Ref<foundation::Menu>& other : menus) {
    if (other && other->open) CloseMenu(*other);
  }
  menu.Open();
}

void MenuManagerOnline::CloseMenu(foundation::Menu& menu) { menu.Close(); }

}  // namespace multiplayer
