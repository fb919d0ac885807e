#pragma once
// Drawing primitives for the UI in screen pixels from the bottom left (the engine's UI space),
// put into the drawing library's list, which counts from the top left.
#include <array>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Rect.h"
#include "platform/frontend/TextLayout.h"

struct ImDrawList;

namespace frontend {

class UiFonts;

// A rectangle's corners as the UI model gives them: bottom left, top left, top right, bottom right.
using Corners = std::array<glm::vec2, 4>;

// A part of the picture to draw in a quad: a GPU texture (0 for a flat colour) and its corners'
// texture coordinates in the same order as the quad's corners.
struct QuadFill {
  unsigned texture = 0;
  std::array<glm::vec2, 4> uv{};
};

class UiPainter {
 public:
  UiPainter(ImDrawList& list, float screenHeight, const UiFonts& fonts) : list_(list), height_(screenHeight), fonts_(fonts) {}

  void quad(const Corners& corners, engine::Color color, const QuadFill& fill = {});
  // A filled image: the part of the quad that fillAmount shows, by method and origin.
  void filled(const Corners& corners, engine::Color color, const engine::ui::Image& image, const QuadFill& fill);
  // An upright rectangle drawn with the image's shape (lengths already in pixels): its soft
  // shadow, the fill (flat or textured) with rounded corners, the sheen and the outline.
  void panel(const engine::ui::Rect& rect, engine::Color color, const engine::ui::ImageShape& shape, const QuadFill& fill);
  void polygon(const glm::vec2* points, int count, engine::Color color);
  void line(glm::vec2 from, glm::vec2 to, engine::Color color, float thickness);
  void circle(glm::vec2 centre, float radius, engine::Color color);
  // Draws a laid-out text whose rectangle's top left is at topLeft.
  void text(const TextBlock& block, glm::vec2 topLeft);
  void pushClip(glm::vec2 min, glm::vec2 max);
  void popClip();

 private:
  glm::vec2 flip(glm::vec2 p) const { return {p.x, height_ - p.y}; }

  ImDrawList& list_;
  float height_;
  const UiFonts& fonts_;
};

// The axis-aligned box around the corners.
engine::ui::Rect boundsOf(const Corners& corners);
// A point of the quad at fractions (u right, v up) of its sides.
glm::vec2 pointIn(const Corners& corners, glm::vec2 fraction);

}  // namespace frontend
