/*
 * Turns blocks, points and cylinders into triangles in a caller's batch, so that many shapes can
 * become one mesh. A point is a block whose top has shrunk to nothing, laid on its side, so
 * addPoint goes through addBlock. Blocks are built corner by corner here, while cylinders come
 * from the engine's mesh and are only turned and moved.
 */
#include "content/cars/CarShapes.h"

#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/media/MeshPrimitives.h"

namespace garagecars {
namespace {

constexpr int cylinderSegments = 16;

// The quads of a block's eight corners: bottom 0-3 and top 4-7, each ring left-back, right-back,
// right-front, left-front.
constexpr std::array<std::array<std::uint32_t, 4>, 6> blockFaces{{
    {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {3, 2, 6, 7}, {0, 3, 7, 4}, {1, 2, 6, 5}}};

}  // namespace

void addBlock(kit::MeshBatch& batch, const Block& block, const glm::mat4& placement) {
  const float halfHeight = 0.5f * block.size.y;
  // Only a negative value falls back to the bottom's size. Zero is a real size that closes the
  // top, which addPoint relies on.
  const float topWidth = block.topWidth < 0.0f ? block.size.x : block.topWidth;
  const float topLength = block.topLength < 0.0f ? block.size.z : block.topLength;
  const auto ring = [&](float y, float width, float length, float shift) {
    const float x = 0.5f * width, z = 0.5f * length;
    return std::array<glm::vec3, 4>{glm::vec3{-x, y, shift - z}, glm::vec3{x, y, shift - z},
                                    glm::vec3{x, y, shift + z}, glm::vec3{-x, y, shift + z}};
  };
  const auto bottom = ring(-halfHeight, block.size.x, block.size.z, 0.0f);
  const auto top = ring(halfHeight, topWidth, topLength, block.topShift);
  physics::CollisionMesh mesh;
  const glm::mat4 at = glm::translate(placement, block.center);
  // Bottom before top: blockFaces counts on the bottom ring being vertices 0-3 and the top ring
  // 4-7.
  for (const auto& corners : {bottom, top}) {
    for (const glm::vec3& corner : corners) mesh.vertices.push_back(glm::vec3(at * glm::vec4(corner, 1.0f)));
  }
  // Halfway between the two face centres, so it stays inside a block whose top is shifted: a shift
  // of 1 puts it at z 0.5.
  const glm::vec3 middle = glm::vec3(at * glm::vec4(0.0f, 0.0f, 0.5f * block.topShift, 1.0f));
  for (const auto& face : blockFaces) {
    // Three corners decide for the whole quad. Side faces list their bottom edge first, so the
    // test still works when the top is a point. The corners are already placed, so a mirroring
    // placement is turned outwards too.
    const glm::vec3 a = mesh.vertices[face[0]], b = mesh.vertices[face[1]], c = mesh.vertices[face[2]];
    // The front of a triangle is where cross(b - a, c - a) points: turn each face outwards.
    const bool outwards = glm::dot(glm::cross(b - a, c - a), a - middle) > 0.0f;
    const std::array<std::uint32_t, 4> q = outwards ? face : std::array<std::uint32_t, 4>{face[0], face[3], face[2], face[1]};
    mesh.indices.insert(mesh.indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  }
  batch.addFlat(mesh);
}

void addPoint(kit::MeshBatch& batch, glm::vec3 base, float width, float length) {
  // A block stands along y: turned a quarter about x, its top (the point) faces along z.
  const float turn = length >= 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
  // The block is centred on its own middle, so it goes half a length from the base: with base z
  // 0.2 and length 0.25 the middle is at 0.325 and the point at 0.45.
  const glm::mat4 lying = glm::rotate(glm::translate(glm::mat4(1.0f), base + glm::vec3{0.0f, 0.0f, 0.5f * length}), turn,
                                      {1.0f, 0.0f, 0.0f});
  addBlock(batch, {{0.0f, 0.0f, 0.0f}, {width, std::fabs(length), width}, 0.0f, 0.0f, 0.0f}, lying);
}

void addCylinder(kit::MeshBatch& batch, const Cylinder& cylinder, const glm::mat4& placement) {
  constexpr float quarter = 0.5f * std::numbers::pi_v<float>;
  glm::mat4 at = glm::translate(placement, cylinder.center);
  // The mesh stands along y, so Axis::Y needs no turn. Turning after the translate keeps the
  // cylinder's centre in place.
  if (cylinder.axis == Axis::X) at = glm::rotate(at, quarter, {0.0f, 0.0f, 1.0f});
  if (cylinder.axis == Axis::Z) at = glm::rotate(at, quarter, {1.0f, 0.0f, 0.0f});
  batch.add(*engine::meshes::cylinder(cylinder.radius, cylinder.length, cylinderSegments), at);
}

}  // namespace garagecars
