/*
 * Passes on the source's current triangles, with the scale kept separate.
 */
#include "platform/physics/MeshCollider.h"

namespace physics {

sim::Geometry MeshCollider::geometry(glm::vec3 scale) const {
  return sim::MeshGeometry{sharedMesh.triangles(), convex, scale};
}

}  // namespace physics
