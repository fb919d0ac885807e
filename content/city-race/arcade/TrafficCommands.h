#pragma once
// The console's view of a city race's traffic and roadside walkers (docs/console.md):
//   traffic   a line for the self-driving car (its waypoint), one per timetable car (out or not,
//             metres driven, rounds of its loop) and one per walker out (metres walked of its
//             path, how far it stands from the path)
namespace console {
class CommandRegistry;
}

namespace cityrace {

void addTrafficCommands(console::CommandRegistry& registry);

}  // namespace cityrace
