#pragma once
// The console's way to use a power-up of the player's car, as its heads-up button does once the
// power reel has handed it out (docs/spawner.md).
namespace console {
class CommandRegistry;
}

namespace arcade {

void addPowerCommands(console::CommandRegistry& registry);

}  // namespace arcade
