#pragma once
// The visible guides of the lap behaviours: gates over the road at the checkpoint, the arrow board
// that points the way after the line, and the low barriers beside the starting grid.
#include <vector>

#include "platform/engine/media/Color.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace kit {
class TrackPath;
}

namespace cityrace {

inline const engine::Color gateAmber{1.0f, 0.62f, 0.05f, 1.0f};
inline const engine::Color gateGreen{0.15f, 0.8f, 0.25f, 1.0f};

// Two posts beyond the road's edges (solid, so a car that leaves the road stops at them) and a
// banner between them high over the road.
engine::SceneObject& addGate(engine::Engine& engine, engine::Transform& place, const char* name, float roadWidth,
                             engine::Color color);
// A chevron board beside the road, `ahead` metres on from the place, pointing along the road.
engine::SceneObject& addArrowBoard(engine::Engine& engine, engine::Transform& place, float roadWidth, float ahead);
// A low barrier along each road edge from the first grid slot to the last, under `root`.
engine::SceneObject& addGridBarriers(engine::Engine& engine, engine::Transform& root, const kit::TrackPath& path,
                                     const std::vector<engine::Transform*>& grid, float roadWidth);

}  // namespace cityrace
