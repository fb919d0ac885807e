#pragma once
// The console's way to use a power-up of the player's car whether or not the power reel has dealt
// it, through the binding of its heads-up button (`use` presses a button the reel shows; a test of
// what a power does elsewhere cannot wait for a random deal) (docs/spawner.md).
namespace console {
class CommandRegistry;
}

namespace arcade {

void addPowerCommands(console::CommandRegistry& registry);

}  // namespace arcade
