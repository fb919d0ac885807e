#pragma once
// Draws a city track's laid-out props (PropLayout.h) from boxes, cylinders and spheres, each kind
// in its own shape and colours: brick sheds with pitched roofs, gantry cranes, piers, stacked
// containers, water, palms, stucco houses, dunes, rocks, cacti, glass towers, window-lined blocks,
// streets, plazas and lamps. Props that share a colour share one mesh in each block of ground
// 150 m across, so the city costs a few dozen draws and the blocks out of view cost none. Nothing
// it adds collides.
#include <vector>

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace kit {

struct PlacedProp;

// Under a new child "Scenery" of parent.
void drawCityProps(engine::Engine& engine, engine::Transform& parent, const std::vector<PlacedProp>& props);

}  // namespace kit
