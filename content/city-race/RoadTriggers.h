#pragma once
// Trigger boxes and roadside objects at the track's places. A place (the kit's empty objects under
// the track root) stands on the road's centre line facing the driving direction, so its local x
// runs across the road and its local z along it.
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace cityrace {

// Cars are taller than this and the box reaches this far beyond each road edge, so a car that
// cuts the kerb still passes through it.
inline constexpr float triggerHeight = 4.0f;
inline constexpr float triggerMargin = 3.0f;

// A child of `place` with a trigger box across the whole road, `depth` metres along it.
engine::SceneObject& addRoadTrigger(engine::Engine& engine, engine::Transform& place, const std::string& name,
                                    float roadWidth, float depth);

// A child of `place` standing `beyondEdge` metres outside the road's right (positive) or left
// (negative) edge, on the ground, facing the oncoming cars.
engine::SceneObject& addRoadside(engine::Engine& engine, engine::Transform& place, const std::string& name,
                                 float roadWidth, float beyondEdge);

}  // namespace cityrace
