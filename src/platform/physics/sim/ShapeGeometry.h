#pragma once
// Builds the Bullet shape for a geometry and keeps alive what Bullet borrows (mesh arrays).

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/sim/Types.h"

namespace physics::sim {

struct ShapeGeometry {
  std::unique_ptr<btCollisionShape> shape;
  std::vector<float> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  glm::vec3 centroid{0.0f};  // in the shape's own space
  float volume = 0.0f;
  bool concave = false;
};

// `allowConcave` false turns a concave mesh into its convex hull (what a dynamic body needs).
std::unique_ptr<ShapeGeometry> buildGeometry(const Geometry& geometry, bool allowConcave);

}  // namespace physics::sim
