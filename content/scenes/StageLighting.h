#pragma once
// The sun and the camera of a menu stage (the garage, the showroom): one shadowless sun and a narrow
// camera aimed at the display car, so every stage lights its car the same way.
#include <glm/vec3.hpp>

#include "platform/engine/media/Color.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

struct StageView {
  const char* cameraName;
  glm::vec3 sunAngles;  // Euler angles in degrees
  glm::vec3 cameraPosition;
  glm::vec3 aimedAt;
  engine::Color background;
};

// Returns the camera's scene object, tagged "MainCamera".
engine::SceneObject& addStageLightAndCamera(engine::Scene& scene, const StageView& view);

}  // namespace content
