#pragma once
// The looks of a kit race's track scene, added once its objects are built: the dressed circuit,
// the sun, the race camera ("RaceCamera", the main camera, following the player's car), the intro
// camera drawn over it while it flies, the start gantry with its lamps over the line, and the HUD's
// layout.
namespace engine {
class Engine;
}
namespace kit {
struct BuiltTrack;
struct TrackData;
}  // namespace kit

namespace kitrace {

inline constexpr const char* raceCameraName = "RaceCamera";

void dressTrackScene(engine::Engine& engine, const kit::BuiltTrack& built, const kit::TrackData& track);

}  // namespace kitrace
