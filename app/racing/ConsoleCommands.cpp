// The automation console's commands: the core set, then each subsystem's own.
#include "ConsoleCommands.h"

#include "platform/console/CommandRegistry.h"

namespace app {

void addConsoleCommands(console::CommandRegistry& registry) {
  console::addCoreCommands(registry);
}

}  // namespace app
