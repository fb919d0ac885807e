#pragma once
// The kit race scenes: one track scene per file of assets/tracks/ (named like the file, without
// ".json") and the two regime scenes the track scenes are loaded with, "RaceRegime" and
// "DriftRegime". Opened directly, a track scene races the cars placed on its grid (the debug
// set-up); loaded from the hand-over, it races the chosen car against AI rivals.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine
namespace kit {
struct TrackData;
}

namespace kitrace {

inline constexpr const char* raceRegimeScene = "RaceRegime";
inline constexpr const char* driftRegimeScene = "DriftRegime";
// Cars a track scene carries on its grid for the debug set-up.
inline constexpr int placedCars = 4;

// Registers the car templates and the scenes from the asset folder, taking build indices from
// firstBuildIndex on; returns the track scenes' names. Bad data is a kit::DataError.
std::vector<std::string> registerKitRaceScenes(engine::SceneManager& scenes, int firstBuildIndex,
                                               const std::filesystem::path& assets);

void buildTrackScene(engine::Scene& scene, const kit::TrackData& track);
void buildRegimeScene(engine::Scene& scene, bool drift);

}  // namespace kitrace
