#pragma once

namespace console {
class CommandRegistry;
}

namespace app {

// Every command the game's console offers; subsystems add their line to ConsoleCommands.cpp.
void addConsoleCommands(console::CommandRegistry& registry);

}  // namespace app
