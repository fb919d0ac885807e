#pragma once
// The automation console's race commands: `race` prints the race's state, `wait-race` waits for a
// word of it, `race-setup` opens a kit race as a single-player race from the hand-over (or lists
// what it can open).
namespace console {
class CommandRegistry;
}

namespace race {

void addRaceCommands(console::CommandRegistry& registry);

}  // namespace race
