#pragma once
// The console's way to watch the weapons and hazards act on a car (docs/console.md). A
// single-player race has no second racer, and the scenery traffic is no target (the weapons act on
// racing cars only), so a script puts a driverless garage car on the road and reads its state:
//   place-car NAME CAR AT METRES SPEED   a driverless CAR named NAME, METRES ahead of AT (player,
//                                        oil, bolt or a path) along the player's heading, rolling
//                                        that way at SPEED m/s
//   car-state NAME                       its speed, heading, body height and whether it is struck
//                                        or spun (NAME player is the player's car)
//   wait-car NAME KEY<V|KEY>V|KEY=V [S]  advances frames until its state holds that
namespace console {
class CommandRegistry;
}

namespace cityrace {

void addCarProbeCommands(console::CommandRegistry& registry);

}  // namespace cityrace
