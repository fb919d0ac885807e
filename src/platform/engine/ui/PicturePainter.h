#pragma once
// Draws pictures in memory for sprites the game makes itself (icons, maps, city views): filled
// outlines with smooth edges, in pixels from the top left, composited over what is already there.
// A shape is a set of closed outlines that fill as one (their union), so a stroke's segments and
// joints overlap without darkening a see-through colour.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/media/Color.h"
#include "platform/engine/media/Texture.h"

namespace engine::ui {

using Outline = std::vector<glm::vec2>;
using Shape = std::vector<Outline>;

namespace shapes {
Shape polygon(Outline points);
Shape rect(glm::vec2 min, glm::vec2 max);
Shape roundedRect(glm::vec2 min, glm::vec2 max, float radius);
Shape circle(glm::vec2 centre, float radius);
// A line through the points, `width` wide, with round joints and ends.
Shape stroke(const std::vector<glm::vec2>& points, float width, bool closed = false);
// An arc of a ring from angle `from` to `to` (radians, 0 to the right, clockwise on screen).
Shape arc(glm::vec2 centre, float radius, float from, float to, float width);
Shape merged(std::vector<Shape> parts);
}  // namespace shapes

class PicturePainter {
 public:
  // A transparent picture; both sides at least 1 (std::invalid_argument otherwise).
  PicturePainter(int width, int height);

  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  void fill(const Shape& shape, Color colour);
  // Top to bottom from one colour to the other across the shape's own height.
  void fillGradient(const Shape& shape, Color top, Color bottom);
  // Fills the whole picture top to bottom.
  void background(Color top, Color bottom);
  // Lays a coverage mask (w x h bytes, rows from the top) at x, y in the colour.
  void blendMask(int x, int y, int w, int h, const std::uint8_t* mask, Color colour);
  Color at(int x, int y) const;
  TexturePtr finish(std::string name) const;

 private:
  // The share (0..1) of each pixel that the shape covers.
  std::vector<float> coverage(const Shape& shape, int& firstRow, int& lastRow) const;
  void blend(std::size_t pixel, Color colour, float cover);

  int width_;
  int height_;
  std::vector<float> rgba_;  // straight alpha, 0..1
};

}  // namespace engine::ui
