#pragma once
// The console's view of a city race's arcade (docs/console.md):
//   hud          the player's lap, race time, coins, missiles, the power reel's state and the
//                symbols in view, the powers at work and the race position
//   wait-hud W   advances frames until the hud line holds the word W
//   fire         presses the HUD's fire button
//   use POWER    presses the button of a power: missile, bolt, nitro, shield, oil or ghost (the
//                power reel's symbols; bullets is the fire button)
#include <string>

namespace console {
class CommandRegistry;
}
namespace arcade {
class OilSpillManager;
class PlayerWeapon;
}  // namespace arcade
namespace engine {
class Engine;
}

namespace cityrace {

void addArcadeCommands(console::CommandRegistry& registry);

// Once the power reel has dealt, presses the button of a power in view as a player would (the
// self-play and the city benchmark play the arcade so); the power's word, or empty when the reel
// has dealt nothing or its button takes no press.
std::string useDealtPower(engine::Engine& engine);

// An oil spill the player's car has dropped on the road, or null.
const arcade::OilSpillManager* spillOnTheRoad(engine::Engine& engine, const arcade::PlayerWeapon& weapon);

}  // namespace cityrace
