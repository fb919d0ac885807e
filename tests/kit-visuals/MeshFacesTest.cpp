#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/MeshFaces.h"

namespace {

// The unit normals of the mesh's triangle fronts, one a triangle.
std::vector<glm::vec3> fronts(const engine::Mesh& mesh) {
  std::vector<glm::vec3> out;
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) out.push_back(glm::normalize(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]])));
  return out;
}

TEST(MeshFaces, DropsTheBoxFacesPickedByDirectionAndKeepsOnlyUsedVertices) {
  const engine::MeshPtr box = engine::meshes::box();
  const glm::vec3 up{0, 1, 0}, down{0, -1, 0}, front{0, 0, 1};
  struct Case {
    const char* what;
    kit::FaceTest drop;
    std::size_t triangles;
  };
  const std::vector<Case> cases{{"standing: no bottom", kit::frontsAlongAnyOf({down}), 10},
                                {"flat: top only", kit::frontsAlongNoneOf({up}), 2},
                                {"on a wall: front only", kit::frontsAlongNoneOf({front}), 2},
                                {"slab: top and under", kit::frontsAlongNoneOf({up, down}), 4}};
  for (const Case& c : cases) {
    const engine::MeshPtr trimmed = kit::withoutFaces(*box, c.drop);
    ASSERT_EQ(trimmed->triangles().size(), 3 * c.triangles) << c.what;
    // Each face of the box has its own four corners.
    EXPECT_EQ(trimmed->vertexCount(), 2 * c.triangles) << c.what;
    EXPECT_EQ(trimmed->normals().size(), trimmed->vertexCount()) << c.what;
    EXPECT_EQ(trimmed->uv().size(), trimmed->vertexCount()) << c.what;
    const auto& v = trimmed->vertices();
    const auto& t = trimmed->triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) EXPECT_FALSE(c.drop(v[t[i]], v[t[i + 1]], v[t[i + 2]])) << c.what;
  }
}

TEST(MeshFaces, KeptTrianglesKeepTheirFrontsAndCorners) {
  const engine::MeshPtr cylinder = engine::meshes::cylinder(1.0f, 2.0f, 6);
  const engine::MeshPtr open = kit::withoutFaces(*cylinder, kit::frontsAlongAnyOf({{0, 1, 0}, {0, -1, 0}}));
  ASSERT_EQ(open->triangles().size(), 3u * 12u);  // the sides only, two a segment
  for (const glm::vec3& f : fronts(*open)) EXPECT_NEAR(f.y, 0.0f, 1e-4f);
  const auto& v = open->vertices();
  for (const glm::vec3& p : v) EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)), 1.0f, 1e-4f);
}

TEST(MeshFaces, BelowDropsOnlyTrianglesWhollyUnderTheHeight) {
  const engine::MeshPtr sphere = engine::meshes::sphere(1.0f, 12, 8);
  const engine::MeshPtr dome = kit::withoutFaces(*sphere, kit::below(0.01f));
  EXPECT_EQ(dome->triangles().size(), sphere->triangles().size() / 2);
  for (const glm::vec3& p : dome->vertices()) EXPECT_GT(p.y, -1e-3f);
}

}  // namespace
