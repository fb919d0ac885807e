/*
 * Checks and stores the arrays of a mesh so that normals and texture coordinates are either empty
 * or as long as the vertices, and triangle indices stay below the vertex count. Vertices go in
 * first, because the other setters check against them and a new count empties the rest. A
 * successful edit ends in changed(); a rejected one throws before anything is altered.
 */
#include "platform/engine/media/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace engine {

bool Bounds::contains(glm::vec3 point) const noexcept {
  // The absolute offset tests both sides of the centre at once; points exactly on a face count as
  // inside.
  const glm::vec3 d = glm::abs(point - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

void Mesh::setVertices(std::vector<glm::vec3> vertices) {
  if (vertices.size() != vertices_.size()) {
    normals_.clear();
    uv_.clear();
    triangles_.clear();
  }
  vertices_ = std::move(vertices);
  recalculateBounds();
  changed();
}

void Mesh::setNormals(std::vector<glm::vec3> normals) {
  if (!normals.empty() && normals.size() != vertices_.size()) {
    throw std::invalid_argument("mesh '" + name_ + "': normals do not match the vertex count");
  }
  normals_ = std::move(normals);
  changed();
}

void Mesh::setUv(std::vector<glm::vec2> uv) {
  if (!uv.empty() && uv.size() != vertices_.size()) {
    throw std::invalid_argument("mesh '" + name_ + "': texture coordinates do not match the vertex count");
  }
  uv_ = std::move(uv);
  changed();
}

void Mesh::setTriangles(std::vector<std::uint32_t> triangles) {
  // An empty list passes both checks and simply removes the triangles.
  if (triangles.size() % 3 != 0) throw std::invalid_argument("mesh '" + name_ + "': triangles need index triples");
  const bool inRange = std::all_of(triangles.begin(), triangles.end(), [&](std::uint32_t i) { return i < vertices_.size(); });
  if (!inRange) throw std::invalid_argument("mesh '" + name_ + "': a triangle index is beyond the vertices");
  triangles_ = std::move(triangles);
  changed();
}

void Mesh::recalculateNormals() {
  std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0.0f));
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    // The cross product's length is twice the area, so larger triangles weigh more.
    const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    sums[a] += face;
    sums[b] += face;
    sums[c] += face;
  }
  for (glm::vec3& n : sums) {
    const float length = glm::length(n);
    // A vertex that no triangle uses, or whose faces cancel out, has a zero sum; it gets straight
    // up instead of a division by zero.
    n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  normals_ = std::move(sums);
  changed();
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  glm::vec3 lo = vertices_.front(), hi = vertices_.front();
  for (const glm::vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // An x range of -1 to 3 gives centre 1 and extent 2.
  bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
