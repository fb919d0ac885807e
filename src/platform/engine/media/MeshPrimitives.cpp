/*
 * Generates shapes by appending vertices and triangles to a Builder, whose build() moves them into
 * a new Mesh. The shape code passes a rough outward direction with its triangles and the Builder
 * settles the corner order from it. Vertices are repeated where faces meet with different normals
 * or texture coordinates. Segment, ring and cell counts that are too low are raised to their
 * minimum, while roadStrip throws on input it cannot use.
 */
#include "platform/engine/media/MeshPrimitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

namespace engine::meshes {

namespace {

// Collects vertices and triangles; every triangle is turned so that its front faces outward.
struct Builder {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> triangles;

  // Returns the new vertex's index for use in triangle(). The three arrays grow together, so one
  // index serves them all and the length checks in Mesh hold.
  std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 t) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }

  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 outward) {
    const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // Only the sign counts, so outward need not be unit length. Swapping two corners reverses the
    // cross product and so turns the front around.
    if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }

  // A flat grid of cells x cells quads around centre, spanned by the half-extents right and up.
  void grid(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec3 normal, int cells) {
    // Grids can share one Builder, so indices start after the vertices already there: the second
    // face of a box starts at 4.
    const auto first = static_cast<std::uint32_t>(positions.size());
    // A row has one more point than it has cells: 10 cells need 11 points a row, 121 in all.
    const int row = cells + 1;
    for (int j = 0; j <= cells; ++j) {
      for (int i = 0; i <= cells; ++i) {
        const glm::vec2 t{static_cast<float>(i) / cells, static_cast<float>(j) / cells};
        // Maps 0..1 to -1..1, so t.x = 0 lands on centre - right and t.x = 1 on centre + right.
        vertex(centre + right * (t.x * 2.0f - 1.0f) + up * (t.y * 2.0f - 1.0f), normal, t);
      }
    }
    for (int j = 0; j < cells; ++j) {
      for (int i = 0; i < cells; ++i) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(j * row + i);
        // a + row is the point one step along up from a; both triangles share the diagonal from a
        // to a + row + 1.
        triangle(a, a + static_cast<std::uint32_t>(row), a + static_cast<std::uint32_t>(row) + 1, normal);
        triangle(a, a + static_cast<std::uint32_t>(row) + 1, a + 1, normal);
      }
    }
  }

  MeshPtr build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // Vertices must come first: the later setters check against their count, and setting them
    // afterwards would clear the rest. The arrays are moved out, so a Builder is good for one
    // build.
    mesh->setVertices(std::move(positions));
    mesh->setNormals(std::move(normals));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    return mesh;
  }
};

constexpr float tau = 2.0f * std::numbers::pi_v<float>;

}  // namespace

MeshPtr box(glm::vec3 size) {
  Builder b;
  const glm::vec3 half = size * 0.5f;
  const glm::vec3 x{half.x, 0, 0}, y{0, half.y, 0}, z{0, 0, half.z};
  const glm::vec3 ux{1, 0, 0}, uy{0, 1, 0}, uz{0, 0, 1};
  // The second argument is the face's right-hand direction as seen from outside, so textures are
  // not mirrored; that is why opposite sides use x and -x.
  b.grid(-z, x, y, -uz, 1);
  b.grid(z, -x, y, uz, 1);
  b.grid(x, z, y, ux, 1);
  b.grid(-x, -z, y, -ux, 1);
  b.grid(y, x, z, uy, 1);
  b.grid(-y, x, -z, -uy, 1);
  return b.build("Cube");
}

MeshPtr plane(float size, int cells) {
  Builder b;
  const float half = size * 0.5f;
  b.grid({0, 0, 0}, {half, 0, 0}, {0, 0, half}, {0, 1, 0}, std::max(cells, 1));
  return b.build("Plane");
}

MeshPtr cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  const float half = height * 0.5f;
  // Points lie on the unit circle at y = 0, so they serve both as wall normals and, scaled by the
  // radius, as positions.
  const auto ring = [&](int i) {
    const float a = tau * static_cast<float>(i) / segments;
    return glm::vec3(std::cos(a), 0.0f, std::sin(a));
  };
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 n0 = ring(i), n1 = ring(i + 1);
    const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
    const std::uint32_t a = b.vertex(n0 * radius + glm::vec3(0, -half, 0), n0, {u0, 0});
    const std::uint32_t c = b.vertex(n0 * radius + glm::vec3(0, half, 0), n0, {u0, 1});
    const std::uint32_t d = b.vertex(n1 * radius + glm::vec3(0, half, 0), n1, {u1, 1});
    const std::uint32_t e = b.vertex(n1 * radius + glm::vec3(0, -half, 0), n1, {u1, 0});
    // The sum points through the middle of this wall segment, which is enough to orient both
    // triangles.
    const glm::vec3 outward = n0 + n1;
    b.triangle(a, c, d, outward);
    b.triangle(a, d, e, outward);
  }
  // The caps get vertices of their own, since their normals run along y while the wall's point
  // sideways.
  for (const float side : {-1.0f, 1.0f}) {
    const glm::vec3 normal{0, side, 0};
    const std::uint32_t centre = b.vertex({0, side * half, 0}, normal, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
      const glm::vec3 p0 = ring(i), p1 = ring(i + 1);
      const std::uint32_t v0 = b.vertex(p0 * radius + normal * half, normal, {p0.x * 0.5f + 0.5f, p0.z * 0.5f + 0.5f});
      const std::uint32_t v1 = b.vertex(p1 * radius + normal * half, normal, {p1.x * 0.5f + 0.5f, p1.z * 0.5f + 0.5f});
      b.triangle(centre, v0, v1, normal);
    }
  }
  return b.build("Cylinder");
}

MeshPtr sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Builder b;
  // One extra column repeats the first with u = 1 instead of 0, so the texture can close at the
  // seam. 24 segments and 16 rings make 25 * 17 = 425 vertices.
  const int row = segments + 1;
  for (int j = 0; j <= rings; ++j) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(j) / rings;
    for (int i = 0; i <= segments; ++i) {
      const float around = tau * static_cast<float>(i) / segments;
      const glm::vec3 n{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
      b.vertex(n * radius, n, {static_cast<float>(i) / segments, 1.0f - static_cast<float>(j) / rings});
    }
  }
  for (int j = 0; j < rings; ++j) {
    for (int i = 0; i < segments; ++i) {
      const auto a = static_cast<std::uint32_t>(j * row + i);
      const auto below = a + static_cast<std::uint32_t>(row);
      const glm::vec3 outward = b.normals[a] + b.normals[below + 1];
      // At a pole a whole ring shrinks to one point, so one triangle of each quad would have no
      // area; the top row skips this one and the bottom row the next.
      if (j != 0) b.triangle(a, a + 1, below + 1, outward);
      if (j != rings - 1) b.triangle(a, below + 1, below, outward);
    }
  }
  return b.build("Sphere");
}

MeshPtr roadStrip(const std::vector<glm::vec3>& centreLine, float width, bool closed) {
  if (centreLine.size() < 2) throw std::invalid_argument("a road strip needs at least two points");
  // Written as a negation so that NaN is rejected too.
  if (!(width > 0.0f)) throw std::invalid_argument("a road strip needs a positive width");
  const std::size_t n = centreLine.size();
  const glm::vec3 up{0, 1, 0};
  const auto flat = [](glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); };
  // Takes the horizontal direction from the previous to the next point, so a corner gets the
  // average heading of its neighbours. An open end uses itself in place of the missing neighbour,
  // and coinciding points fall back to +z.
  const auto direction = [&](std::size_t i) {
    const glm::vec3 prev = i > 0 ? centreLine[i - 1] : (closed ? centreLine[n - 1] : centreLine[i]);
    const glm::vec3 next = i + 1 < n ? centreLine[i + 1] : (closed ? centreLine[0] : centreLine[i]);
    const glm::vec3 d = flat(next - prev);
    return glm::length(d) > 0.0f ? glm::normalize(d) : glm::vec3(0, 0, 1);
  };
  Builder b;
  float along = 0.0f;
  // A closed road repeats its first point so that v can run on to the full length: a square with
  // 10 m sides gets v = 0, 10, 20, 30, 40.
  const std::size_t points = closed ? n + 1 : n;
  for (std::size_t k = 0; k < points; ++k) {
    const std::size_t i = k % n;
    if (k > 0) along += glm::length(flat(centreLine[i] - centreLine[(k - 1) % n]));
    // Heading along +z gives +x as right; a width of 4 puts the edges 2 to either side.
    const glm::vec3 right = glm::cross(up, direction(i)) * (width * 0.5f);
    b.vertex(centreLine[i] - right, up, {0.0f, along});
    b.vertex(centreLine[i] + right, up, {1.0f, along});
  }
  for (std::size_t k = 0; k + 1 < points; ++k) {
    // Each cross-section adds its left vertex, then its right, so section k owns 2k and 2k + 1 and
    // the next one 2k + 2 and 2k + 3.
    const auto left = static_cast<std::uint32_t>(2 * k);
    b.triangle(left, left + 2, left + 3, up);
    b.triangle(left, left + 3, left + 1, up);
  }
  return b.build("Road");
}

}  // namespace engine::meshes
