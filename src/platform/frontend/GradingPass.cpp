/*
 * Owns the off-screen colour and depth buffers the scene is drawn into, and the shader that copies
 * the picture graded to the screen. A frame calls begin(), draws the scene, then calls finish(),
 * which uses the size stored by the last resize. The constructor only makes names; storage comes
 * when begin() sees a new size. An OpenGL context must be current for all of it, including
 * destruction.
 */
#include "platform/frontend/GradingPass.h"

#include <stdexcept>

#include "platform/frontend/Gl.h"
#include "platform/frontend/ShaderProgram.h"
#include "platform/frontend/Shaders.h"

namespace frontend {

GradingPass::GradingPass()
    : program_(std::make_unique<ShaderProgram>("grading", shaders::gradingVertex, shaders::gradingFragment)) {
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &colour_);
  glGenRenderbuffers(1, &depth_);
  // Core profiles draw nothing without a bound vertex array, even when no attribute is read.
  glGenVertexArrays(1, &emptyVertexArray_);
}

GradingPass::~GradingPass() {
  glDeleteVertexArrays(1, &emptyVertexArray_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &colour_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void GradingPass::resize(glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, colour_);
  // The null pointer reserves storage without filling it. Calling this again for the same texture
  // replaces the old storage, so resizing needs no new names.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
  // incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    throw std::runtime_error("the off-screen picture for colour grading is not complete");
  }
  // Stored only after the check has passed, so after a failure the next begin() with that size
  // tries again.
  size_ = size;
}

void GradingPass::begin(glm::ivec2 size) {
  if (size != size_) resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GradingPass::finish(const GradingParams& params) {
  // The target must change before colour_ is sampled, since reading a texture while drawing into
  // it is undefined.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size_.x, size_.y);
  // The scene's leftover state could reject or blend the full-screen triangle. These switches stay
  // off afterwards, so the next scene must turn on what it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  program_->use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  // The sampler takes the number of the texture unit, and 0 matches GL_TEXTURE0 above.
  program_->set("uScene", 0);
  program_->set("uBalance", params.balance);
  program_->set("uContrast", params.contrast);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace frontend
