/*
 * Builds a flat fan of 20 triangles round a centre vertex, and a translucent black material, each
 * once on first use. Users stretch the round mesh into an oval through the object's scale.
 */
#include "race/effects/ShadowPatch.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/kit/DrawnMesh.h"

namespace raceeffects {
namespace {

// A round patch reads as a shadow, a box as a mat.
engine::MeshPtr oval() {
  constexpr int rim = 20;
  std::vector<glm::vec3> vertices{{0.0f, 0.0f, 0.0f}};
  std::vector<std::uint32_t> triangles;
  for (int i = 0; i < rim; ++i) {
    const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / rim;
    vertices.push_back({0.5f * std::cos(around), 0.0f, 0.5f * std::sin(around)});
  }
  for (std::uint32_t i = 1; i <= rim; ++i) {
    // Vertex 0 is the centre, so the rim runs from 1 to 20; the modulo closes the circle, pairing
    // 20 with 1.
    std::uint32_t b = i, c = i % rim + 1;
    // Front side up, as the primitives turn their faces.
    if (glm::cross(vertices[b] - vertices[0], vertices[c] - vertices[0]).y < 0.0f) std::swap(b, c);
    triangles.insert(triangles.end(), {0u, b, c});
  }
  auto mesh = std::make_shared<engine::Mesh>("BlobShadow");
  mesh->setVertices(std::move(vertices));
  // One normal per vertex: the rim's 20 and the centre.
  mesh->setNormals(std::vector<glm::vec3>(rim + 1, {0.0f, 1.0f, 0.0f}));
  mesh->setTriangles(std::move(triangles));
  return mesh;
}

}  // namespace

const engine::MeshPtr& shadowPatchMesh() {
  static const engine::MeshPtr mesh = oval();
  return mesh;
}

const engine::MaterialPtr& shadowPatchMaterial() {
  // This alpha is only a starting value where a property block overrides the colour, as BlobShadow
  // does.
  static const engine::MaterialPtr material = kit::plainMaterial("BlobShadow", {0.0f, 0.0f, 0.0f, 0.5f}, 0.0f);
  return material;
}

}  // namespace raceeffects
