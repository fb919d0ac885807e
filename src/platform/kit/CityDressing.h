#pragma once
// What a city track adds to a dressed track (TrackVisuals.h): its side streets drawn as road, its
// bridge (the deck's road and railings drawn on the deck, so they rise with it; towers at both ends
// of the span; the channel's water under it), and the props of its data (CityPropShapes.h).
namespace engine {
class Engine;
}

namespace kit {

struct BuiltTrack;
struct CityLook;
struct TrackData;

void dressCity(engine::Engine& engine, const BuiltTrack& built, const TrackData& data, const CityLook& look);

}  // namespace kit
