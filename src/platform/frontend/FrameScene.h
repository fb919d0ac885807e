#pragma once
// What one frame shows, read from the engine's data: the cameras in drawing order, the meshes with
// their resolved colours, the sun and the colour grading. Plain data, so the rules of what is drawn
// are checked without a GPU.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/media/Color.h"
#include "platform/engine/media/Mesh.h"
#include "platform/frontend/ColorGradingParams.h"

namespace engine {
class Engine;
}

namespace frontend {

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::ivec4 viewport{0};  // x, y, width, height in pixels from the bottom left
  glm::vec3 position{0.0f};
  engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

struct MeshDraw {
  engine::MeshPtr mesh;
  glm::mat4 model{1.0f};
  engine::Color color{1.0f};
  float smoothness = 0.5f;
  bool transparent() const noexcept { return color.a < 1.0f; }
};

struct SunLight {
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // where the light travels
  glm::vec3 color{0.0f};                   // colour times intensity; black without a light
};

struct FrameScene {
  std::vector<CameraView> cameras;
  std::vector<MeshDraw> draws;  // opaque first, then transparent ones far to near (first camera)
  SunLight sun;
  GradingParams grading;
};

// Smoothness of a renderer that sets none.
inline constexpr float defaultSmoothness = 0.5f;

FrameScene gatherScene(const engine::Engine& engine, glm::ivec2 screenSize);

}  // namespace frontend
