#pragma once
// Collides with the triangles of `sharedMesh` (in the object's space, shifted by `center`): an
// engine mesh, whose edits are followed, or triangles made for physics alone. A new or edited mesh
// is collided with from the next step; without usable triangles it collides with nothing. A concave mesh collides as a static
// or kinematic shape; on a dynamic body, and with `convex`, its convex hull is used.

#include "platform/physics/MeshSource.h"
#include "platform/physics/ShapeCollider.h"

namespace physics {

class MeshCollider : public ShapeCollider {
 public:
  MeshSource sharedMesh;
  bool convex = false;

  sim::Geometry geometry(glm::vec3 scale) const override;
};

}  // namespace physics
