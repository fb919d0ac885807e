#pragma once
// Sets up a race of the kit's own in the active scene: the track, the player's car and its rivals
// on the grid (cars drawn at random from the templates, rivals driven by AI drivers), a KitRace
// that releases them after the start delay, and the race entity.
#include <memory>
#include <vector>

#include "platform/kit/TrackBuilder.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace kit {

class CarController;
class KitRace;
class RaceEntity;

struct KitRaceOptions {
  int rivals = 7;
  int laps = 3;
  float startDelay = 1.0f;
  bool drift = false;
  // Index into the templates of the player's car.
  std::size_t playerTemplate = 0;
};

struct KitRaceSetup {
  KitRace* race = nullptr;
  BuiltTrack track;
  std::unique_ptr<RaceEntity> entity;
  CarController* player = nullptr;
};

// Throws DataError when the grid has fewer slots than cars or there is no template.
KitRaceSetup setUpKitRace(engine::Engine& engine, const TrackData& track,
                          const std::vector<const engine::SceneObject*>& carTemplates, const KitRaceOptions& options);

}  // namespace kit
