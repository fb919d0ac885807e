/*
 * Hands the simulation the box as half extents, kept non-negative under mirroring scales.
 */
#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace physics {

sim::Geometry BoxCollider::geometry(glm::vec3 scale) const {
  return sim::BoxGeometry{glm::abs(size * scale) * 0.5f};
}

}  // namespace physics
