// The automation console's commands: the core set, then each subsystem's own.
#include "ConsoleCommands.h"

#include "arcade/spawner/PowerCommands.h"
#include "content/city-race/arcade/ArcadeCommands.h"
#include "menus/MenuCommands.h"
#include "multiplayer/session/NetCommands.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/MaterialCommands.h"
#include "race/RaceCommands.h"

namespace app {

// Fills the caller's registry in one pass, the console's own commands first and the game's after
// them. Nothing is remembered between calls, so a second call on the same registry would add the
// whole set again.
void addConsoleCommands(console::CommandRegistry& registry) {
  console::addCoreCommands(registry);
  console::addMaterialCommands(registry);
  race::addRaceCommands(registry);
  arcade::addPowerCommands(registry);
  multiplayer::addNetCommands(registry);
  menus::addMenuCommands(registry);
  cityrace::addArcadeCommands(registry);
}

}  // namespace app
