/*
 * Reduces ground rectangles to two unit axes and half sizes, then answers distance and overlap by
 * projecting onto those axes. Both answers need the axes to be unit length and perpendicular, as
 * facing makes them.
 */
#include "platform/kit/GroundBox.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace kit {
namespace {

// Half the box's extent along a unit direction.
float reach(const GroundBox& box, glm::vec2 direction) {
  return box.half.x * std::fabs(glm::dot(box.across, direction)) + box.half.y * std::fabs(glm::dot(box.along, direction));
}

}  // namespace

GroundBox GroundBox::facing(glm::vec3 centre, glm::vec3 forward, glm::vec2 size) {
  GroundBox box;
  box.centre = {centre.x, centre.z};
  glm::vec2 along{forward.x, forward.z};
  const float length = glm::length(along);
  // A forward with almost no horizontal part cannot be normalised, so +z stands in.
  box.along = length > 1e-6f ? along / length : glm::vec2(0.0f, 1.0f);
  box.across = {box.along.y, -box.along.x};  // to the right of the depth axis
  box.half = size * 0.5f;
  return box;
}

float GroundBox::distanceTo(glm::vec3 point) const noexcept {
  const glm::vec2 offset = glm::vec2(point.x, point.z) - centre;
  const float x = std::max(std::fabs(glm::dot(offset, across)) - half.x, 0.0f);
  const float z = std::max(std::fabs(glm::dot(offset, along)) - half.y, 0.0f);
  return std::sqrt(x * x + z * z);
}

bool GroundBox::overlaps(const GroundBox& other) const noexcept {
  const glm::vec2 between = other.centre - centre;
  for (const glm::vec2 axis : {across, along, other.across, other.along}) {
    // One axis on which the centres lie at least both reaches apart proves separation; boxes that
    // merely touch therefore do not overlap.
    if (std::fabs(glm::dot(between, axis)) >= reach(*this, axis) + reach(other, axis)) return false;
  }
  return true;
}

}  // namespace kit
