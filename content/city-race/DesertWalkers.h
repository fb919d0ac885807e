#pragma once
// The walkers of the desert track: DesertClone sends them out in waves from the first point of
// every pedestrian path, each walking the way its path starts, with three walker templates (a hiker
// with a pack, one in a hat, a child). Nothing on the other cities' tracks, whose pedestrians come
// with the traffic.
#include <array>
#include <string>

namespace engine {
class Engine;
}
namespace kit {
struct BuiltTrack;
}

namespace cityrace {

const std::array<std::string, 3>& walkerTemplateNames();
// Registers the three walker templates in the kit's template library.
void registerWalkerTemplates();

void placeDesertWalkers(engine::Engine& engine, const kit::BuiltTrack& built);

}  // namespace cityrace
