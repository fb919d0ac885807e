/*
 * Checks mesh building, editing and sharing against geometry worked out by hand. One helper judges
 * winding and normals, and the primitive and road tests pass their meshes through it alongside
 * checks of counts and bounds. The remaining tests edit vertices directly, first on a lone mesh,
 * then on one that two scene objects share.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshPrimitives.h"

namespace {

using engine::Mesh;
using engine::MeshPtr;

// Every triangle of a convex mesh must face away from its centre, and every normal be unit length.
void expectOutwardFacing(const Mesh& mesh, glm::vec3 centre) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  ASSERT_FALSE(t.empty());
  for (std::size_t i = 0; i < t.size(); i += 3) {
    // The cross product of two edges follows the index order, so swapping two indices flips its
    // sign. A triangle without area gives a zero vector and fails too, because the comparison is
    // strict.
    const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    const glm::vec3 middle = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
    ASSERT_GT(glm::dot(face, middle - centre), 0.0f) << mesh.name() << " triangle " << i / 3;
  }
  ASSERT_EQ(mesh.normals().size(), v.size());
  for (const glm::vec3& n : mesh.normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << mesh.name();
}

TEST(MeshPrimitives, FaceOutwardAndFillTheirBounds) {
  struct Case {
    MeshPtr mesh;
    glm::vec3 extents;
  };
  // The builders take full sizes while bounds report half sizes: a box of 2 x 4 x 6 has extents 1,
  // 2, 3, and a cylinder of height 2 reaches 1 along y.
  const Case cases[] = {
      {engine::meshes::box({2, 4, 6}), {1, 2, 3}},
      {engine::meshes::cylinder(0.5f, 2.0f, 16), {0.5f, 1.0f, 0.5f}},
      {engine::meshes::sphere(1.5f, 12, 8), {1.5f, 1.5f, 1.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh->name());
    expectOutwardFacing(*c.mesh, glm::vec3(0.0f));
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(c.mesh->bounds().extents[axis], c.extents[axis], 1e-4f);
  }
  // Four cells a side need five vertices a side, hence 25.
  const MeshPtr ground = engine::meshes::plane(10.0f, 4);
  EXPECT_EQ(ground->vertexCount(), 25u);
  // A flat mesh has no inside, so a centre one unit below it makes "outward" mean up.
  expectOutwardFacing(*ground, {0, -1, 0});
}

TEST(MeshPrimitives, ARoadStripFollowsItsCentreLineFacingUp) {
  const std::vector<glm::vec3> line{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
  const MeshPtr road = engine::meshes::roadStrip(line, 4.0f);
  // Each of the three line points yields a left and a right vertex.
  ASSERT_EQ(road->vertexCount(), 6u);
  expectOutwardFacing(*road, {5, -1, 5});
  EXPECT_NEAR(glm::distance(road->vertices()[0], road->vertices()[1]), 4.0f, 1e-4f);
  EXPECT_EQ(road->vertices()[0], glm::vec3(-2, 0, 0)) << "left edge first when driving along +Z";
  // The two segments are 10 long each, so the last vertex has v = 20.
  EXPECT_FLOAT_EQ(road->uv().back().y, 20.0f) << "texture runs in metres along the road";

  const MeshPtr loop = engine::meshes::roadStrip(line, 4.0f, true);
  EXPECT_EQ(loop->triangles().size(), 3u * 2u * 3u) << "closed: three segments";
  EXPECT_THROW(engine::meshes::roadStrip({{0, 0, 0}}, 4.0f), std::invalid_argument);
  EXPECT_THROW(engine::meshes::roadStrip(line, 0.0f), std::invalid_argument);
}

TEST(Mesh, EditsAreCheckedCountedAndKeepNormalsConsistent) {
  Mesh mesh("tri");
  mesh.setVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  mesh.setTriangles({0, 1, 2});
  // Each refused call breaks one rule: indices come in threes, an index stays below the vertex
  // count of 3, and normals match the vertices in number.
  EXPECT_THROW(mesh.setTriangles({0, 1}), std::invalid_argument);
  EXPECT_THROW(mesh.setTriangles({0, 1, 3}), std::invalid_argument);
  EXPECT_THROW(mesh.setNormals({{0, 1, 0}}), std::invalid_argument);
  EXPECT_EQ(mesh.triangles().size(), 3u) << "refused edits keep the mesh";

  mesh.recalculateNormals();
  EXPECT_EQ(mesh.normals()[0], glm::vec3(0, 1, 0));
  const auto revision = mesh.revision();
  mesh.setVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 0}});
  EXPECT_GT(mesh.revision(), revision);
  EXPECT_EQ(mesh.triangles().size(), 3u) << "same count keeps the triangles";
  EXPECT_EQ(mesh.bounds().max(), glm::vec3(2, 0, 2));
  mesh.setVertices({{0, 0, 0}});
  EXPECT_TRUE(mesh.triangles().empty() && mesh.normals().empty()) << "another count clears what no longer matches";
}

TEST(MeshFilter, ADentedMeshIsTheObjectsOwnCopy) {
  engine::Engine engine;
  const MeshPtr shared = engine::meshes::box();
  auto& filter = engine.createObject("Wall").addComponent<engine::MeshFilter>();
  filter.setSharedMesh(shared);
  // The clone has to be made before mesh() is called, while both filters still refer to the shared
  // box.
  auto& other = *engine.instantiate(filter.sceneObject()).getComponent<engine::MeshFilter>();

  Mesh* own = filter.mesh();
  ASSERT_NE(own, nullptr);
  // This copies the vertex list; the mesh changes only when setVertices hands it back.
  auto dented = own->vertices();
  dented[0] -= glm::vec3(0.1f);
  own->setVertices(dented);
  EXPECT_EQ(filter.sharedMesh().get(), own) << "the mesh collider takes the dented copy";
  EXPECT_NE(shared->vertices()[0], dented[0]);
  EXPECT_EQ(other.sharedMesh(), shared);
  EXPECT_EQ(engine.createObject("Empty").addComponent<engine::MeshFilter>().mesh(), nullptr);
}

}  // namespace
