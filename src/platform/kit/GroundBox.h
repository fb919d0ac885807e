#pragma once
// A rectangle on the ground (seen from above, in x and z), turned about the vertical: the
// footprint of a prop, a channel of water. Measures how far a point lies from it and whether two
// overlap.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kit {

struct GroundBox {
  glm::vec2 centre{0.0f};
  glm::vec2 across{1.0f, 0.0f};  // unit, along the box's width
  glm::vec2 along{0.0f, 1.0f};   // unit, along its depth
  glm::vec2 half{0.0f};          // half the width and half the depth

  // Centred on a point of the ground; `forward` (its depth axis) is horizontal.
  static GroundBox facing(glm::vec3 centre, glm::vec3 forward, glm::vec2 size);

  float distanceTo(glm::vec3 point) const noexcept;  // 0 inside
  bool overlaps(const GroundBox& other) const noexcept;
};

}  // namespace kit
