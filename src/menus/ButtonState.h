#pragma once
// How a shop window's select button looks in one lock state: its caption and its colour set.
#include <string>

#include "platform/engine/ui/Selectable.h"

namespace menus {

struct ButtonState {
  std::string ButtonStr;
  engine::ui::ColorBlock ColorBlock;
};

}  // namespace menus
