#pragma once
// The post-processing colour grading: the scene is drawn into an off-screen picture, which a
// full-screen pass grades into the default framebuffer.
#include <memory>

#include <glm/vec2.hpp>

#include "platform/frontend/ColorGradingParams.h"

namespace frontend {

class ShaderProgram;

class GradingPass {
 public:
  GradingPass();
  ~GradingPass();
  GradingPass(const GradingPass&) = delete;
  GradingPass& operator=(const GradingPass&) = delete;

  // Binds the off-screen picture (made or resized to size) as the drawing target.
  void begin(glm::ivec2 size);
  // Draws the graded picture into the default framebuffer.
  void finish(const GradingParams& params);

 private:
  void resize(glm::ivec2 size);

  std::unique_ptr<ShaderProgram> program_;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
  unsigned emptyVertexArray_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace frontend
