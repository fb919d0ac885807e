/*
 * Works out how canvas units map to screen pixels. The scale factor comes from the screen size,
 * the reference resolution and the match value, and rect follows from it. The setters check or
 * clamp their input, then make the change inside keepAnchoredPositionsBelow, since a new scale
 * changes the rectangle the children are laid out in.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Geometry.h"

namespace engine::ui {

namespace {
void requirePositive(glm::vec2 size, const char* what) {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) throw std::invalid_argument(std::string("canvas ") + what + " must be positive");
}
}  // namespace

void Canvas::setReferenceResolution(glm::vec2 resolution) {
  requirePositive(resolution, "reference resolution");
  keepAnchoredPositionsBelow(sceneObject(), [&] { reference_ = resolution; });
}

void Canvas::setMatchWidthOrHeight(float match) {
  keepAnchoredPositionsBelow(sceneObject(), [&] { match_ = std::clamp(match, 0.0f, 1.0f); });
}

void Canvas::setScreenSize(glm::vec2 pixels) {
  requirePositive(pixels, "screen size");
  if (pixels == screen_) return;  // the front end may say it every frame
  keepAnchoredPositionsBelow(sceneObject(), [&] { screen_ = pixels; });
}

float Canvas::scaleFactor() const noexcept {
  const glm::vec2 screen = screenSize();
  // Blending logarithms lets opposite ratios cancel: 2560 x 360 against 1280 x 720 gives ratios 2
  // and 0.5, and a match of 0.5 yields 1, not the average 1.25.
  const float byWidth = std::log2(screen.x / reference_.x);
  const float byHeight = std::log2(screen.y / reference_.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Rect Canvas::rect() const noexcept {
  const glm::vec2 size = screenSize() / scaleFactor();
  return {-size * 0.5f, size};
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (t->sceneObject().getComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

}  // namespace engine::ui
