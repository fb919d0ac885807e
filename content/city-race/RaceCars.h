#pragma once
// The city race's car spawner and race controller. The spawner clones the garage's car when it
// wakes and the controller collects the cars of the scene when it wakes, so both are made before
// anything else of the scene but the track: they wake in that order, the controller finds the
// spawner's car as the player's (the one with the input driver), and every later behaviour that
// wakes (the heads-up display, the race camera) sees it.
//
// A city race takes no car from the kit's hand-over, which a kit race of the main menu may have
// left: the composer forgets it, so the controller always races the cars placed in the scene (its
// set-up for a scene opened directly, with no regime scene of its own).
#include "platform/engine/Ref.h"

namespace arcade {
class TrafficVehicleController;
}
namespace engine {
class Engine;
}
namespace kit {
struct BuiltTrack;
}
namespace race {
class GameController;
}

namespace cityrace {

struct RaceHud;

struct RaceCars {
  engine::Ref<arcade::TrafficVehicleController> spawner;  // on "CarSpawner"
  engine::Ref<race::GameController> controller;           // on "GameController"
};

// Call right after the track is built, before the rest of the scene.
RaceCars createRaceCars(engine::Engine& engine);
// The grid as the spawner's starts and the controller's slots, the six garage cars, and the
// heads-up display's buttons, labels, camera and pause.
void setUpRaceCars(const RaceCars& cars, const kit::BuiltTrack& built, const RaceHud& hud);

}  // namespace cityrace
