#pragma once
// Gives a built track (which only collides) its looks: the road pieces drawn in the road's colour
// (the very meshes the wheels roll on), grass reaching to the horizon, walls in light and blue
// panels, red and white kerb stripes, gravel on the run-off, white edge lines, the
// chequered start/finish line, a mark at every grid slot, and simple roadside scenery beyond the
// barriers. Nothing it adds collides with anything.
//
// A city track is drawn in its city's colours (CityLooks.h) instead of grass and blue panels, with
// pavements beyond the barriers (but in the desert), and its own scenery in place of the
// grandstand, houses and trees: its side streets, its bridge and the props of its data
// (CityDressing.h).
namespace engine {
class Engine;
}

namespace kit {

struct BuiltTrack;
struct TrackData;

void dressTrack(engine::Engine& engine, const BuiltTrack& built, const TrackData& data);

}  // namespace kit
