#pragma once
// An axis-aligned rectangle: its lower-left corner and its size (y up).
#include <glm/vec2.hpp>

namespace engine::ui {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const noexcept { return min + size; }
  glm::vec2 center() const noexcept { return min + size * 0.5f; }
  float width() const noexcept { return size.x; }
  float height() const noexcept { return size.y; }
  // Edges included.
  bool contains(glm::vec2 p) const noexcept {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

}  // namespace engine::ui
