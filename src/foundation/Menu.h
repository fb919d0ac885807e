#pragma once
// A menu panel that the multiplayer menus find by its name and open or close.
#include <string>

#include "platform/engine/Behaviour.h"

namespace foundation {

class Menu : public engine::Behaviour {
 public:
  std::string menuName;
  bool open = false;

  void Open();
  void Close();
};

}  // namespace foundation
