#pragma once
// Triangle geometry shared by mesh filters and mesh colliders: vertices with normals and texture
// coordinates, and triangles as index triples. Editable at run time (dents); revision() grows with
// every change so the front end and physics know to refresh their copies.
//
// A triangle's front is the side from which its corners run clockwise (the world is left-handed:
// x right, y up, z forward); numerically cross(b - a, c - a) points out of the front.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size
  glm::vec3 min() const noexcept { return center - extents; }
  glm::vec3 max() const noexcept { return center + extents; }
  bool contains(glm::vec3 point) const noexcept;
};

class Mesh {
 public:
  explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const noexcept { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const std::vector<glm::vec3>& vertices() const noexcept { return vertices_; }
  const std::vector<glm::vec3>& normals() const noexcept { return normals_; }
  const std::vector<glm::vec2>& uv() const noexcept { return uv_; }
  const std::vector<std::uint32_t>& triangles() const noexcept { return triangles_; }
  std::size_t vertexCount() const noexcept { return vertices_.size(); }

  // New positions; the bounds follow. With the same count the normals, coordinates and triangles
  // stay; with another count they are cleared (they would not match).
  void setVertices(std::vector<glm::vec3> vertices);
  // Normals and coordinates must match the vertex count (or be empty); triangles must be index
  // triples below the vertex count. Each throws std::invalid_argument otherwise.
  void setNormals(std::vector<glm::vec3> normals);
  void setUv(std::vector<glm::vec2> uv);
  void setTriangles(std::vector<std::uint32_t> triangles);
  // Smooth normals: each vertex gets the normalized sum of its triangles' area-weighted normals.
  void recalculateNormals();

  const Bounds& bounds() const noexcept { return bounds_; }
  std::uint64_t revision() const noexcept { return revision_; }

 private:
  void recalculateBounds();
  void changed() noexcept { ++revision_; }

  std::string name_;
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uv_;
  std::vector<std::uint32_t> triangles_;
  Bounds bounds_;
  std::uint64_t revision_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
