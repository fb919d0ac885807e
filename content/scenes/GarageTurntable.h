#pragma once
// The turntable under the garage's cars: a drag on the stand or on the shown car spins it and the
// cars on it about the vertical; it slows to a stop once let go. A rigid body with no gravity and
// nothing free but its turn, whose only shape is the pointer's zone over the stand: a trigger on a
// layer of its own that meets nothing in the physics.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// The layer the garage camera's pointer raycaster sees.
inline constexpr int turntableLayer = 14;

// Centred on the stand's top (GarageStand.h); the cars ride it.
void addGarageTurntable(engine::Scene& scene, glm::vec3 standTop, const std::vector<engine::SceneObject*>& cars);

}  // namespace content
