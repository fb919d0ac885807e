/*
 * Sizes the sphere from absolute values, so mirroring cannot turn it inside out: radius 0.5 under
 * scale (1, -3, 2) gives 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace physics {

sim::Geometry SphereCollider::geometry(glm::vec3 scale) const {
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return sim::SphereGeometry{std::abs(radius) * largest};
}

}  // namespace physics
