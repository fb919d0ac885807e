#pragma once
// Gathers triangles into one mesh for drawing, so that a whole row of kerb stripes or every tree
// crown of a circuit costs one draw: flat-shaded copies of collision meshes, and ready-made meshes
// placed by a matrix.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/media/Mesh.h"
#include "platform/physics/PhysicsTypes.h"

namespace kit {

class MeshBatch {
 public:
  // Every triangle gets its own corners and its face's normal (cross(b - a, c - a), the front).
  void addFlat(const physics::CollisionMesh& mesh, glm::vec3 offset = glm::vec3(0.0f));
  // The mesh's vertices and normals moved by the placement (normals turned, not scaled); a mesh
  // without normals is given smooth ones first.
  void add(const engine::Mesh& mesh, const glm::mat4& placement);

  bool empty() const noexcept { return triangles_.empty(); }
  engine::MeshPtr build(std::string name) const;

 private:
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<std::uint32_t> triangles_;
};

}  // namespace kit
