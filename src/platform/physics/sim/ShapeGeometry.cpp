/*
 * Turns a geometry description into a Bullet shape together with the volume, and for meshes the
 * centroid and the buffers behind the shape. Sizes are made positive and kept above a small
 * minimum so that flat or zero input still gives a usable shape. A mesh becomes either its convex
 * hull or a triangle mesh with a search tree, depending on the description and on whether the
 * caller allows concave shapes.
 */
#include "platform/physics/sim/ShapeGeometry.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <glm/common.hpp>

#include "platform/physics/sim/BulletMath.h"

namespace physics::sim {
namespace {

constexpr float kHullMargin = 0.01f;
constexpr float kMinExtent = 1e-4f;

void fillBox(ShapeGeometry& out, const BoxGeometry& box) {
  // Half extents of (1, 0, -2) become (1, 0.0001, 2), which gives a volume of 0.0016.
  const glm::vec3 half = glm::max(glm::abs(box.halfExtents), glm::vec3(kMinExtent));
  out.shape = std::make_unique<btBoxShape>(toBt(half));
  out.volume = 8.0f * half.x * half.y * half.z;
}

void fillSphere(ShapeGeometry& out, const SphereGeometry& sphere) {
  const float radius = std::max(std::abs(sphere.radius), kMinExtent);
  out.shape = std::make_unique<btSphereShape>(radius);
  // The factor is four thirds of pi.
  out.volume = 4.18879f * radius * radius * radius;
}

void fillMesh(ShapeGeometry& out, const MeshGeometry& mesh, bool allowConcave) {
  // Thrown before any buffer is filled; the checks also guarantee that each index below refers to
  // a real vertex.
  if (!mesh.mesh || !isUsableMesh(*mesh.mesh)) throw std::invalid_argument("mesh shape without usable triangles");
  glm::vec3 low(std::numeric_limits<float>::max());
  glm::vec3 high(std::numeric_limits<float>::lowest());
  out.vertices.reserve(mesh.mesh->vertices.size() * 3);
  for (const glm::vec3& vertex : mesh.mesh->vertices) {
    const glm::vec3 scaled = vertex * mesh.scale;
    low = glm::min(low, scaled);
    high = glm::max(high, scaled);
    out.vertices.insert(out.vertices.end(), {scaled.x, scaled.y, scaled.z});
  }
  const glm::vec3 size = glm::max(high - low, glm::vec3(kMinExtent));
  // Both values come from the bounding box, not the surface: bounds from (0,0,0) to (2,4,1) give
  // the centre (1, 2, 0.5) and a volume of 8.
  out.centroid = (low + high) * 0.5f;
  out.volume = size.x * size.y * size.z;
  if (mesh.convex || !allowConcave) {
    auto hull = std::make_unique<btConvexHullShape>(out.vertices.data(), static_cast<int>(mesh.mesh->vertices.size()),
                                                    static_cast<int>(3 * sizeof(float)));
    // Drops points that don't lie on the hull, which makes later support queries cheaper.
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    out.shape = std::move(hull);
    return;
  }
  out.indices.assign(mesh.mesh->indices.begin(), mesh.mesh->indices.end());
  // Bullet keeps only pointers to these buffers, so the vertices and indices must neither be
  // resized nor freed while the shape exists.
  out.triangles = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(out.indices.size() / 3), out.indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(mesh.mesh->vertices.size()), out.vertices.data(), static_cast<int>(3 * sizeof(float)));
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
  out.concave = true;
}

}  // namespace

bool isUsableMesh(const TriangleMesh& mesh) {
  // The remainder check refuses a trailing partial triangle. An index equal to the vertex count is
  // refused too: with 3 vertices the highest valid index is 2.
  if (mesh.vertices.empty() || mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
  return std::all_of(mesh.indices.begin(), mesh.indices.end(),
                     [&](std::uint32_t index) { return index < mesh.vertices.size(); });
}

std::unique_ptr<ShapeGeometry> buildGeometry(const Geometry& geometry, bool allowConcave) {
  auto out = std::make_unique<ShapeGeometry>();
  // A variant holds one alternative, so at most one of these runs. A new kind of geometry needs
  // its own line here, or its shape stays null.
  if (const auto* box = std::get_if<BoxGeometry>(&geometry)) fillBox(*out, *box);
  if (const auto* sphere = std::get_if<SphereGeometry>(&geometry)) fillSphere(*out, *sphere);
  if (const auto* mesh = std::get_if<MeshGeometry>(&geometry)) fillMesh(*out, *mesh, allowConcave);
  return out;
}

}  // namespace physics::sim
