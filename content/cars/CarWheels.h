#pragma once
// A car's drawn wheel: a tyre and a hub with a spoke on a wheel's model. The car controller poses
// the model where the physics wheel is every frame (rolled by its spin, turned by its steer angle),
// so the spoke shows the wheel turning and the front tyres show the steering.
#include <glm/vec3.hpp>

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace garagecars {

inline constexpr float defaultTyreWidth = 0.26f;

// Centred `offset` away from the model in the model's own axes (its x axis is the axle).
void dressWheel(engine::Engine& engine, engine::Transform& model, float radius, float width = defaultTyreWidth,
                glm::vec3 offset = glm::vec3(0.0f));

}  // namespace garagecars
