/*
 * Copies meshes without the triangles a test picks, and builds the tests and the trimmed unit
 * boxes from that. The tests see only corner positions in mesh order, so winding decides which way
 * a triangle faces. unitBox runs the copy once per variant and shares the results.
 */
#include "platform/kit/MeshFaces.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/engine/media/MeshPrimitives.h"

namespace kit {

engine::MeshPtr withoutFaces(const engine::Mesh& mesh, const FaceTest& drop) {
  const auto& vertices = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uv = mesh.uv();
  constexpr auto unused = std::numeric_limits<std::uint32_t>::max();
  // Maps each old vertex index to its new one; the largest index value marks a vertex that no kept
  // triangle has used yet.
  std::vector<std::uint32_t> renumbered(vertices.size(), unused);
  std::vector<glm::vec3> keptVertices, keptNormals;
  std::vector<glm::vec2> keptUv;
  std::vector<std::uint32_t> triangles;
  const auto& source = mesh.triangles();
  for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
    if (drop(vertices[source[t]], vertices[source[t + 1]], vertices[source[t + 2]])) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t old = source[t + k];
      // The first use copies the vertex with its normal and uv, so the arrays stay parallel; later
      // uses share the new index. If the first kept triangle is 4, 7, 5, these become 0, 1, 2.
      if (renumbered[old] == unused) {
        renumbered[old] = static_cast<std::uint32_t>(keptVertices.size());
        keptVertices.push_back(vertices[old]);
        if (!normals.empty()) keptNormals.push_back(normals[old]);
        if (!uv.empty()) keptUv.push_back(uv[old]);
      }
      triangles.push_back(renumbered[old]);
    }
  }
  auto trimmed = std::make_shared<engine::Mesh>(mesh.name());
  trimmed->setVertices(std::move(keptVertices));
  trimmed->setNormals(std::move(keptNormals));
  trimmed->setUv(std::move(keptUv));
  trimmed->setTriangles(std::move(triangles));
  return trimmed;
}

namespace {

bool facesAlong(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 direction) {
  const glm::vec3 face = glm::cross(b - a, c - a);
  const float length = glm::length(face);
  // A triangle without area has no direction and matches nothing, so frontsAlongAnyOf leaves it
  // out and frontsAlongNoneOf picks it. A cosine of 0.9998 allows about 1.1 degrees of deviation.
  return length > 0.0f && glm::dot(face / length, glm::normalize(direction)) > 0.9998f;
}

}  // namespace

FaceTest frontsAlongAnyOf(std::initializer_list<glm::vec3> directions) {
  // The directions are copied into a vector because an initializer_list's array does not outlive
  // the call, while the returned test does.
  return [kept = std::vector<glm::vec3>(directions)](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return std::any_of(kept.begin(), kept.end(), [&](glm::vec3 direction) { return facesAlong(a, b, c, direction); });
  };
}

FaceTest frontsAlongNoneOf(std::initializer_list<glm::vec3> directions) {
  const FaceTest any = frontsAlongAnyOf(directions);
  return [any](glm::vec3 a, glm::vec3 b, glm::vec3 c) { return !any(a, b, c); };
}

FaceTest below(float y) {
  // All three corners must be lower, so a triangle that crosses or touches the height is kept.
  return [y](glm::vec3 a, glm::vec3 b, glm::vec3 c) { return a.y < y && b.y < y && c.y < y; };
}

const engine::MeshPtr& unitBox(BoxFaces faces) {
  const glm::vec3 up{0.0f, 1.0f, 0.0f}, down{0.0f, -1.0f, 0.0f}, front{0.0f, 0.0f, 1.0f};
  // Built on the first call and kept, so returned references stay valid; the full box comes first
  // because the others are cut from it.
  static const engine::MeshPtr all = engine::meshes::box();
  static const engine::MeshPtr standing = withoutFaces(*all, frontsAlongAnyOf({down}));
  static const engine::MeshPtr top = withoutFaces(*all, frontsAlongNoneOf({up}));
  static const engine::MeshPtr onWall = withoutFaces(*all, frontsAlongNoneOf({front}));
  static const engine::MeshPtr slab = withoutFaces(*all, frontsAlongNoneOf({up, down}));
  static const engine::MeshPtr sides = withoutFaces(*all, frontsAlongAnyOf({up, down}));
  switch (faces) {
    case BoxFaces::Standing: return standing;
    case BoxFaces::Top: return top;
    case BoxFaces::Front: return onWall;
    case BoxFaces::TopAndUnder: return slab;
    case BoxFaces::Sides: return sides;
    case BoxFaces::All: break;
  }
  return all;
}

}  // namespace kit
