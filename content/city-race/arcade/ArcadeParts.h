#pragma once
// The parts of the arcade placement, each built in a file of its own (ArcadePlacement.cpp calls
// them in order).
namespace engine {
class Engine;
}
namespace kit {
struct BuiltTrack;
}

namespace cityrace {

struct RaceHud;

namespace arcadeparts {

// Physics layers of the scenery traffic: it meets the road, walls, shots and pickups, but racers
// drive through it, so an ambient car never wrecks a race. The path-animated cars and the
// self-driving car pass through each other too: a path car that catches the self-driving car up
// would otherwise push it along from behind, where its rays do not look.
inline constexpr int trafficLayer = 12;
inline constexpr int selfDrivingLayer = 13;

// The machine and reels on the HUD's "PowerReel" (its "Window" holds the reels).
void fitPowerReel(const RaceHud& hud);
// A turning box with its trigger at every prize-box place; a taken box comes back after a while.
void placePrizeBoxes(engine::Engine& engine, const kit::BuiltTrack& built, const RaceHud& hud);
// A turning coin at every coin place; each line carries the pick-up sound.
void placeCoinLines(engine::Engine& engine, const kit::BuiltTrack& built);
// The coin label ("CoinPanel/Coins", counting 10 per coin into "Score") and the money label shown
// while the pause menu's windows are open ("CoinPanel/Money").
void placeWallet(const RaceHud& hud);
// The cars' animators play a strike when the lightning bolt switches them on.
void fitLightningStrike();
// Police cars and taxis on the first and last traffic loop, pedestrians at every pedestrian path.
void placeTraffic(engine::Engine& engine, const kit::BuiltTrack& built);
// The self-driving car on the last traffic loop.
void placeSelfDrivingCar(engine::Engine& engine, const kit::BuiltTrack& built);
// Parked cars that spin once when the player passes, beyond the road's edge (metres wide).
void placeRoadsideAnimations(engine::Engine& engine, const kit::BuiltTrack& built, float roadWidth);

// Curve zones for the self-driving control mode on the road's bends: left-hand bends nudge the
// player's car into the bend, right-hand ones only raise their flag.
void placeCurveZones(engine::Engine& engine, const kit::BuiltTrack& built);
// A zone that pushes the player's car on along the world's z axis, on a stretch of road running so.
void placePushZone(engine::Engine& engine, const kit::BuiltTrack& built);

}  // namespace arcadeparts
}  // namespace cityrace
