/*
 * Checks the options against the templates and the grid, builds the track and the KitRace, places
 * one car per slot and gives each a driver, then creates the race entity. The checks come first,
 * so a set-up they refuse adds nothing to the scene. The returned setup owns the entity, while its
 * race and player pointers refer to components of scene objects.
 */
#include "platform/kit/KitRaceSetup.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DataError.h"
#include "platform/kit/DriftRaceEntity.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/KitRace.h"

namespace kit {

KitRaceSetup setUpKitRace(engine::Engine& engine, const TrackData& track,
                          const std::vector<const engine::SceneObject*>& carTemplates, const KitRaceOptions& options) {
  if (carTemplates.empty() || options.playerTemplate >= carTemplates.size()) {
    throw DataError("a kit race needs car templates and a valid player car");
  }
  // 7 rivals make 8 cars, so the track needs at least 8 slots.
  const std::size_t carCount = static_cast<std::size_t>(options.rivals) + 1;
  if (static_cast<std::size_t>(track.grid.slots) < carCount) {
    throw DataError(track.name + ": " + std::to_string(track.grid.slots) + " grid slots for " +
                    std::to_string(carCount) + " cars");
  }
  KitRaceSetup setup;
  setup.track = buildTrack(engine, track);

  engine::SceneObject& raceObject = engine.createObject("KitRace");
  KitRace& race = raceObject.addComponent<KitRace>();
  race.startDelay = options.startDelay;
  setup.race = &race;

  // The player starts from the back of the grid, so that the race has places to make up.
  for (std::size_t i = 0; i < carCount; ++i) {
    // With 8 cars the player takes index 7, the last grid slot used.
    const bool isPlayer = i + 1 == carCount;
    const std::size_t pick = isPlayer ? options.playerTemplate
                                      : static_cast<std::size_t>(engine.random().range(0, static_cast<int>(carTemplates.size())));
    const engine::Transform& slot = *setup.track.gridSlots[i];
    // Each template must carry a CarController.
    auto& car = *engine.instantiate(*carTemplates[pick], slot.position(), slot.rotation()).getComponent<CarController>();
    car.playerName = isPlayer ? "Player" : "Rival " + std::to_string(i + 1);
    race.cars.emplace_back(car);
    if (isPlayer) {
      race.player = car;
      setup.player = &car;
      setUpPlayerDriver(car);
    } else {
      giveCarToAi(car);
    }
  }
  // Created after the loop, when the race already holds its cars and its player.
  if (options.drift) {
    setup.entity = std::make_unique<DriftRaceEntity>(race, options.laps);
  } else {
    setup.entity = std::make_unique<RaceEntity>(race, options.laps);
  }
  return setup;
}

}  // namespace kit
