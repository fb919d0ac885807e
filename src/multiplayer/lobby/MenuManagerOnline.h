#pragma once
// The launcher's menus ("title", "loading", "room", "error"): one shown at a time, found by name.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace foundation {
class Menu;
}

namespace multiplayer {

class MenuManagerOnline final : public engine::Behaviour {
 public:
  inline static engine::Ref<MenuManagerOnline> Instance;

  std::vector<engine::Ref<foundation::Menu>> menus;

  void awake() override;

  // Opens every menu of that name and closes every other open one, in array order.
  void OpenMenu(const std::string& menuName);
  // Closes every open menu, then opens this one.
  void OpenMenu(foundation::Menu& menu);
  void CloseMenu(foundation::Menu& menu);
};

}  // namespace multiplayer
