// The order a camera draws the meshes in: opaque ones nearest first, transparent ones after them.
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/frontend/DrawOrder.h"

namespace {

frontend::MeshDraw drawAt(const engine::MeshPtr& mesh, glm::vec3 position, float alpha = 1.0f) {
  frontend::MeshDraw draw;
  draw.mesh = mesh;
  draw.model = glm::translate(glm::mat4(1.0f), position);
  draw.color.a = alpha;
  return draw;
}

TEST(DrawOrder, OpaqueMeshesGoNearestFirstByTheirPlacedBoxTransparentOnesKeepTheirPlace) {
  // A unit quad whose box centre lies 20 m off its origin along +z.
  auto offCentre = std::make_shared<engine::Mesh>();
  offCentre->setVertices({{0.0f, 0.0f, 19.5f}, {1.0f, 0.0f, 19.5f}, {1.0f, 0.0f, 20.5f}});
  offCentre->setTriangles({0, 1, 2});
  auto centred = std::make_shared<engine::Mesh>();
  centred->setVertices({{-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}});
  centred->setTriangles({0, 1, 2});
  const std::vector<frontend::MeshDraw> draws = {
      drawAt(centred, {0.0f, 0.0f, 30.0f}),    // 0: 30 m
      drawAt(offCentre, {0.0f, 0.0f, 0.0f}),   // 1: placed at the eye, its box 20 m away
      drawAt(centred, {0.0f, 0.0f, 5.0f}),     // 2: 5 m
      drawAt(centred, {0.0f, 0.0f, -5.0f}),    // 3: 5 m behind, a tie with 2
      drawAt(centred, {0.0f, 0.0f, 2.0f}, 0.5f),   // 4: transparent, near
      drawAt(centred, {0.0f, 0.0f, 40.0f}, 0.5f),  // 5: transparent, far
  };
  // Mesh 5 is out of this camera's view, so the caller left it out.
  std::vector<std::size_t> order = {0, 1, 2, 3, 4};
  frontend::sortOpaqueNearestFirst(draws, glm::vec3(0.0f), order);
  EXPECT_EQ(order, (std::vector<std::size_t>{2, 3, 1, 0, 4}));
}

}  // namespace
