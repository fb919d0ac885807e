#pragma once
// The city race scenes: one composer for every track file of assets/city-tracks/ (named like the
// scene it builds, "GamePlay.json" ... "NewYork.json"). A city race scene holds
//   the built and dressed track, with the tag "Ground" on the ground and the road pieces,
//   "CarSpawner" (arcade::TrafficVehicleController: the garage's car on the first grid slot) and
//   "GameController" (race::GameController), made first so they wake first (RaceCars.h),
//   the heads-up display, cameras and intro (hud/RaceHud.h),
//   the lap behaviours at the track's line, checkpoint and blockers (LapPlaces.h),
//   the lifting bridge where the track has one (LiftingBridge.h) and the desert's walkers
//   (DesertWalkers.h),
//   the arcade on the track's prize-box, coin-line, traffic and pedestrian places
//   (arcade/ArcadePlacement.h),
//   a sun.
#include <filesystem>
#include <string>

#include "platform/engine/SceneManager.h"

namespace kit {
struct TrackData;
}

namespace cityrace {

// The track file of a race scene: <assets>/city-tracks/<sceneName>.json.
std::filesystem::path cityTrackFile(const std::string& sceneName);

// Reads the scene's track file now (a missing or malformed file is a kit::DataError naming it) and
// returns the builder of its race scene. Registers the templates the scenes use.
engine::SceneManager::Builder cityRaceScene(const std::string& sceneName);

void buildCityRaceScene(engine::Scene& scene, const kit::TrackData& track);

}  // namespace cityrace
