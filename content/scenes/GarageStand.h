#pragma once
// The garage's showroom: a round stand on a floor that the shown car stands on, a light, and the
// camera that looks at the car from its front corner. Returns where a car's wheels meet the stand.
#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace content {

glm::vec3 addGarageStand(engine::Scene& scene);

}  // namespace content
