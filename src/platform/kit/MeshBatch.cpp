/*
 * Collects geometry in shared vertex, normal and index arrays, which build hands to a new mesh.
 * Both add methods append one normal per vertex and offset their indices by the vertices already
 * present, so calls can be mixed in any order. Building leaves the batch unchanged.
 */
#include "platform/kit/MeshBatch.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace kit {

void MeshBatch::addFlat(const physics::CollisionMesh& mesh, glm::vec3 offset) {
  // Indices left over after the last full triple are ignored: seven indices give two triangles.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[i]] + offset;
    const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]] + offset;
    const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]] + offset;
    const glm::vec3 face = glm::cross(b - a, c - a);
    // The cross product's length is twice the triangle's area; here it only detects zero and
    // scales the normal to unit length.
    const float area = glm::length(face);
    if (area <= 0.0f) continue;  // a degenerate triangle shows nothing and has no normal
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    normals_.insert(normals_.end(), 3, face / area);
    triangles_.insert(triangles_.end(), {first, first + 1, first + 2});
  }
}

void MeshBatch::add(const engine::Mesh& mesh, const glm::mat4& placement) {
  if (mesh.normals().size() != mesh.vertexCount()) {
    engine::Mesh smooth = mesh;
    smooth.recalculateNormals();
    add(smooth, placement);
    return;
  }
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  // The inverse transpose keeps normals perpendicular under uneven scaling, so the placement must
  // be invertible. Scaling x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0) before
  // normalizing.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    vertices_.push_back(glm::vec3(placement * glm::vec4(mesh.vertices()[i], 1.0f)));
    normals_.push_back(glm::normalize(turn * mesh.normals()[i]));
  }
  // With six vertices already in the batch, the mesh's index 2 becomes 8.
  for (std::uint32_t index : mesh.triangles()) triangles_.push_back(first + index);
}

engine::MeshPtr MeshBatch::build(std::string name) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  mesh->setVertices(vertices_);
  mesh->setNormals(normals_);
  mesh->setTriangles(triangles_);
  return mesh;
}

}  // namespace kit
