/*
 * Checks that meshes joined by MeshBatch land where they were placed and can be lit properly:
 * normals have to agree with the way the triangles are wound. One test feeds in bare collision
 * triangles with an offset, the other adds box meshes through matrices, one of which turns and
 * stretches its box.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/MeshBatch.h"

namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << what << " (" << actual.x << ", " << actual.y << ", "
                                                            << actual.z << ")";
}

TEST(MeshBatch, FlatCopiesGiveEachTriangleItsFrontAsNormalAndDropDegenerateOnes) {
  physics::CollisionMesh mesh;
  // A floor quad seen from above (front up), a wall facing +x, and a triangle with no area.
  mesh.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  mesh.indices = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  kit::MeshBatch batch;
  batch.addFlat(mesh, {10.0f, 0.0f, 0.0f});
  const engine::MeshPtr built = batch.build("flat");
  // Nine indices go in and six come out. The corners of the third triangle lie on one line, so its
  // edges have a zero cross product and give no direction for a normal.
  ASSERT_EQ(built->triangles().size(), 6u);
  ASSERT_EQ(built->vertexCount(), 6u);
  for (std::size_t i = 0; i < 3; ++i) expectNear(built->normals()[i], {0, 1, 0}, "floor normal");
  for (std::size_t i = 3; i < 6; ++i) expectNear(built->normals()[i], {1, 0, 0}, "wall normal");
  expectNear(built->vertices()[2], {11, 0, 1}, "moved by the offset");
}

TEST(MeshBatch, PlacedMeshesAreMovedTurnedAndKeepUnitNormalsThatFaceTheirFronts) {
  const engine::MeshPtr box = engine::meshes::box({1.0f, 1.0f, 1.0f});
  // Applied to a vertex from the inside out: stretch x by 4, turn 90 degrees about y, then move 5
  // along x. A corner at x = 0.5 goes to 2, and the turn carries that to z = -2.
  const glm::mat4 placement = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), {5.0f, 0.0f, 0.0f}),
                                                     glm::radians(90.0f), {0.0f, 1.0f, 0.0f}),
                                         {4.0f, 1.0f, 1.0f});
  kit::MeshBatch batch;
  // The unmoved box goes in first, so the vertices of the placed one start at box->vertexCount()
  // further down.
  batch.add(*box, glm::mat4(1.0f));
  batch.add(*box, placement);
  const engine::MeshPtr built = batch.build("two boxes");
  ASSERT_EQ(built->vertexCount(), 2 * box->vertexCount());
  ASSERT_EQ(built->triangles().size(), 2 * box->triangles().size());
  const auto& v = built->vertices();
  const auto& n = built->normals();
  const auto& t = built->triangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const glm::vec3 front = glm::normalize(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]));
    // The stretch would change the length of the normals along x unless they are brought back to
    // unit length.
    EXPECT_NEAR(glm::length(n[t[i]]), 1.0f, 1e-4f);
    EXPECT_GT(glm::dot(front, n[t[i]]), 0.99f) << "triangle " << i / 3 << " shows its back";
  }
  // The second box is four metres long along x before the turn, so along z after it, around x = 5.
  glm::vec3 low(1e9f), high(-1e9f);
  // The bounds start out inverted, so the first vertex sets both of them.
  for (std::size_t i = box->vertexCount(); i < v.size(); ++i) {
    low = glm::min(low, v[i]);
    high = glm::max(high, v[i]);
  }
  expectNear(low, {4.5f, -0.5f, -2.0f}, "low corner");
  expectNear(high, {5.5f, 0.5f, 2.0f}, "high corner");
}

}  // namespace
