#pragma once
// Draws a frame's scene: every camera into its viewport, the meshes lit by the sun, then the colour
// grading as a final pass over the picture. Needs a current OpenGL context.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/frontend/DrawCounts.h"
#include "platform/frontend/FrameScene.h"
#include "platform/frontend/MeshCache.h"
#include "platform/frontend/MeshRuns.h"

namespace frontend {

class ShaderProgram;
class GradingPass;

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws into the default framebuffer of the given size; returns what it drew.
  DrawCounts draw(const FrameScene& frame, glm::ivec2 screenSize);

 private:
  // cleared: the camera's viewport already holds its background and a cleared depth.
  void drawCamera(const FrameScene& frame, const CameraView& camera, bool cleared, DrawCounts& counts);

  MeshCache meshes_;
  std::unique_ptr<ShaderProgram> lit_;
  std::unique_ptr<GradingPass> grading_;
  // Kept between frames so drawing allocates nothing.
  std::vector<IndexRange> ranges_;
};

}  // namespace frontend
