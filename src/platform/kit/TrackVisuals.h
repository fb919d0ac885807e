#pragma once
// Gives a built track its final looks over the builder's plain surfaces: the road pieces in the
// road's colour (the very meshes the wheels roll on), grass reaching to the horizon, walls in light
// and blue panels, red and white kerb stripes, gravel on the run-off, white edge lines, the
// chequered start/finish line, a mark at every grid slot, and simple roadside scenery beyond the
// barriers. Nothing it adds collides with anything.
namespace engine {
class Engine;
}

namespace kit {

struct BuiltTrack;
struct TrackData;

void dressTrack(engine::Engine& engine, const BuiltTrack& built, const TrackData& data);

}  // namespace kit
