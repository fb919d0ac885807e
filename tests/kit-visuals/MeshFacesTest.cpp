/*
 * Checks that meshes cut down to the faces a use can show keep the right triangles, with winding
 * and corner data intact. Each test takes a mesh from `kit::unitBox` or `kit::withoutFaces`,
 * counts what is left, then turns its index list into normals through `fronts` and compares them
 * with directions or heights. Only mesh data is read, so no engine or scene is set up.
 */
#include <algorithm>
#include <cmath>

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
  // The cross product follows the winding, so a triangle with two corners swapped gives the
  // opposite normal. Adding to `i`, not subtracting from the unsigned size, keeps an empty list
  // from wrapping round.
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) out.push_back(glm::normalize(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]])));
  return out;
}

// Whether the triangle's front faces along the direction.
bool along(glm::vec3 front, glm::vec3 direction) { return glm::dot(front, direction) > 0.999f; }

TEST(MeshFaces, UnitBoxesKeepOnlyTheFacesTheirUseCanShow) {
  const glm::vec3 up{0, 1, 0}, down{0, -1, 0}, front{0, 0, 1};
  struct Case {
    const char* what;
    kit::BoxFaces faces;
    std::size_t triangles;
    std::vector<glm::vec3> kept;  // empty: any but `gone`
    std::vector<glm::vec3> gone;
  };
  const std::vector<Case> cases{{"all", kit::BoxFaces::All, 12, {}, {}},
                                {"standing: no bottom", kit::BoxFaces::Standing, 10, {}, {down}},
                                {"flat: top only", kit::BoxFaces::Top, 2, {up}, {}},
                                {"on a wall: front only", kit::BoxFaces::Front, 2, {front}, {}},
                                {"slab: top and under", kit::BoxFaces::TopAndUnder, 4, {up, down}, {}},
                                {"band: sides only", kit::BoxFaces::Sides, 8, {}, {up, down}}};
  for (const Case& c : cases) {
    const engine::Mesh& box = *kit::unitBox(c.faces);
    // Three indices a triangle and two triangles a face: Standing keeps 5 faces, so 10 triangles,
    // 30 indices and 5 * 4 = 20 vertices.
    ASSERT_EQ(box.triangles().size(), 3 * c.triangles) << c.what;
    // Each face of the box has its own four corners; unused ones are gone.
    EXPECT_EQ(box.vertexCount(), 2 * c.triangles) << c.what;
    EXPECT_EQ(box.normals().size(), box.vertexCount()) << c.what;
    EXPECT_EQ(box.uv().size(), box.vertexCount()) << c.what;
    for (const glm::vec3& f : fronts(box)) {
      for (const glm::vec3& d : c.gone) EXPECT_FALSE(along(f, d)) << c.what;
      // An empty list must skip this check, as `any_of` over nothing is false and would fail every
      // front.
      if (!c.kept.empty()) {
        EXPECT_TRUE(std::any_of(c.kept.begin(), c.kept.end(), [&](glm::vec3 d) { return along(f, d); })) << c.what;
      }
    }
    for (const glm::vec3& v : box.vertices()) EXPECT_NEAR(std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}), 0.5f, 1e-5f);
  }
}

TEST(MeshFaces, KeptTrianglesKeepTheirFrontsAndCorners) {
  const engine::MeshPtr cylinder = engine::meshes::cylinder(1.0f, 2.0f, 6);
  const engine::MeshPtr open = kit::withoutFaces(*cylinder, kit::frontsAlongAnyOf({{0, 1, 0}, {0, -1, 0}}));
  // Six segments give 6 * 2 = 12 side triangles, so 36 indices.
  ASSERT_EQ(open->triangles().size(), 3u * 12u);  // the sides only, two a segment
  for (const glm::vec3& f : fronts(*open)) EXPECT_NEAR(f.y, 0.0f, 1e-4f);
  const auto& v = open->vertices();
  // A vertex left on the axis, such as a cap's centre, would measure 0 here.
  for (const glm::vec3& p : v) EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)), 1.0f, 1e-4f);
}

TEST(MeshFaces, BelowDropsOnlyTrianglesWhollyUnderTheHeight) {
  const engine::MeshPtr sphere = engine::meshes::sphere(1.0f, 12, 8);
  const engine::MeshPtr dome = kit::withoutFaces(*sphere, kit::below(0.01f));
  // The cut lies just above the equator, so triangles that only touch it from below go too and
  // exactly half stay.
  EXPECT_EQ(dome->triangles().size(), sphere->triangles().size() / 2);
  for (const glm::vec3& p : dome->vertices()) EXPECT_GT(p.y, -1e-3f);
}

}  // namespace
