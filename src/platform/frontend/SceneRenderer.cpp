/*
 * Renders a frame by clearing the target, drawing the meshes once per camera, and running the
 * grading pass when the frame's grading is not neutral. draw picks the target and makes the first
 * clear; drawCamera culls, draws, then puts back the depth, cull and blend state. OpenGL state
 * carries over between these steps, so their order matters.
 */
#include "platform/frontend/SceneRenderer.h"

#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/frontend/Gl.h"
#include "platform/frontend/GradingPass.h"
#include "platform/frontend/ShaderProgram.h"
#include "platform/frontend/Shaders.h"
#include "platform/frontend/ViewCulling.h"

namespace frontend {

SceneRenderer::SceneRenderer()
    : lit_(std::make_unique<ShaderProgram>("lit", shaders::litVertex, shaders::litFragment)),
      grading_(std::make_unique<GradingPass>()) {}

// Defined here because unique_ptr needs the complete ShaderProgram and GradingPass types to delete
// them.
SceneRenderer::~SceneRenderer() = default;

DrawCounts SceneRenderer::draw(const FrameScene& frame, glm::ivec2 screenSize) {
  DrawCounts counts;
  const bool graded = !frame.grading.neutral();
  if (graded) {
    grading_->begin(screenSize);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, screenSize.x, screenSize.y);
  // glClear obeys the scissor box, so a leftover one would leave part of the screen uncleared.
  glDisable(GL_SCISSOR_TEST);
  // A first camera over the whole screen clears it to its own background: one clear of the
  // picture instead of two.
  const bool firstCoversScreen = !frame.cameras.empty() && frame.cameras.front().viewport == glm::ivec4(0, 0, screenSize.x, screenSize.y);
  const engine::Color clear = firstCoversScreen ? frame.cameras.front().background : engine::colors::black;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (std::size_t i = 0; i < frame.cameras.size(); ++i) drawCamera(frame, frame.cameras[i], i == 0 && firstCoversScreen, counts);
  // The last camera's scissor would otherwise clip the full-screen grading triangle.
  glDisable(GL_SCISSOR_TEST);
  if (graded) {
    grading_->finish(frame.grading);
    counts += {1, 1};  // one full-screen triangle
  }
  meshes_.collect();
  return counts;
}

void SceneRenderer::drawCamera(const FrameScene& frame, const CameraView& camera, bool cleared, DrawCounts& counts) {
  if (camera.viewport.z <= 0 || camera.viewport.w <= 0) return;
  glViewport(camera.viewport.x, camera.viewport.y, camera.viewport.z, camera.viewport.w);
  if (!cleared) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(camera.viewport.x, camera.viewport.y, camera.viewport.z, camera.viewport.w);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The world is left-handed and the projection keeps it so: fronts run clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  lit_->use();
  const glm::mat4 viewProjection = camera.projection * camera.view;
  lit_->set("uViewProjection", viewProjection);
  lit_->set("uLightDirection", frame.sun.direction);
  lit_->set("uLightColor", frame.sun.color);
  lit_->set("uEye", camera.position);
  bool blending = false;
  for (const MeshDraw& draw : frame.draws) {
    if (!mayBeSeen(viewProjection, draw.model, draw.mesh->bounds())) continue;
    // Blending is switched on at the first visible transparent mesh and stays on until the loop
    // ends, so opaque draws must come first in frame.draws.
    if (draw.transparent() != blending) {
      blending = draw.transparent();
      if (blending) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
      }
    }
    const GpuMesh& gpu = meshes_.get(draw.mesh);
    ranges_.clear();
    visibleRanges(viewProjection, draw.model, gpu.runs, ranges_);
    if (ranges_.empty()) continue;
    lit_->set("uModel", draw.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched by 2
    // along x scales a normal's x by 0.5.
    lit_->set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(draw.model))));
    lit_->set("uColor", draw.color);
    lit_->set("uSmoothness", draw.smoothness);
    glBindVertexArray(gpu.vertexArray);
    long triangles = 0;
    for (const IndexRange& range : ranges_) {
      // With an index buffer bound, the last argument is a byte offset: firstIndex 300 becomes
      // 1200.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
      triangles += static_cast<long>(range.indexCount / 3);
    }
    // A mesh counts as one draw however many ranges it was split into.
    counts += {1, triangles};
  }
  glBindVertexArray(0);
  // The depth mask also governs glClear, so leaving it off would keep the next camera's depth from
  // being cleared.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace frontend
