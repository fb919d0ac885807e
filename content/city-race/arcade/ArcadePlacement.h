#pragma once
// Everything of the arcade on a city race scene, placed from the track's data: the prize boxes and
// the power reel's machine, the coin lines and the wallet on the heads-up display, the lightning
// strike the cars show, the police cars, taxis and pedestrians on their timetable, the
// self-driving car and the roadside animations. The weapons themselves ride on the car templates
// and the car spawner binds the HUD buttons to them (RaceCars.h).
namespace engine {
class Engine;
}
namespace kit {
struct BuiltTrack;
struct TrackData;
}

namespace cityrace {

struct RaceHud;

// Call once the heads-up display is built.
void placeArcade(engine::Engine& engine, const kit::BuiltTrack& built, const kit::TrackData& track, const RaceHud& hud);

}  // namespace cityrace
