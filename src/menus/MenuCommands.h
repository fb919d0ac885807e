#pragma once
// The automation console's commands of the menus: moving a slider and printing the display values.
namespace console {
class CommandRegistry;
}

namespace menus {

void addMenuCommands(console::CommandRegistry& registry);

}  // namespace menus
