#pragma once
// Collides with the triangles of `sharedMesh` (in the object's space, shifted by `center`).
// Assigning a new mesh rebuilds the shape at the next step; without usable triangles it collides
// with nothing. A concave mesh collides as a static
// or kinematic shape; on a dynamic body, and with `convex`, its convex hull is used.

#include <memory>

#include "platform/physics/ShapeCollider.h"

namespace physics {

class MeshCollider : public ShapeCollider {
 public:
  std::shared_ptr<const CollisionMesh> sharedMesh;
  bool convex = false;

  sim::Geometry geometry(glm::vec3 scale) const override;
};

}  // namespace physics
