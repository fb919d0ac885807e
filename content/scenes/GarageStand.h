#pragma once
// The garage's showroom: a round stand on a floor that the shown car stands on, a light, and the
// camera that looks at the car from its front corner (a pointer
// reaches the turntable through it). Returns where a car's wheels meet the stand.
#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace content {

inline constexpr float garageStandRadius = 3.4f;
inline constexpr float garageStandHeight = 0.25f;

glm::vec3 addGarageStand(engine::Scene& scene);

}  // namespace content
