/*
 * Checks which shape a ray reports and where it hits. The Raycasts fixture lines up a trigger, a
 * body with two boxes and a mesh wall along +x, and its cast helper varies only the filters and
 * the length. A second scene fires rays at a turned box and a sphere from several sides. Apart
 * from the test that moves the body, no step is taken before casting, so new shapes must be
 * visible to rays at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "physics/sim/SimFixtures.h"

namespace physics::sim {
namespace {

// Along +x from the origin: a trigger at x=2, a body with two boxes (x=4 on layer 1, x=6 on
// layer 2) and a static triangle wall at x=8 on layer 3.
class Raycasts : public ::testing::Test {
 protected:
  // All boxes have a half size of 0.5, so the ray meets the trigger at 1.5, the boxes at 3.5 and
  // 5.5 and the flat wall at exactly 8.
  Raycasts() {
    trigger = &world.createStaticShape({BoxGeometry{glm::vec3(0.5f)}, {{2.0f, 0.0f, 0.0f}}, true});
    BodyDesc desc;
    desc.useGravity = false;
    body = &world.createBody(desc);
    nearBox = &body->addShape({BoxGeometry{glm::vec3(0.5f)}, {{4.0f, 0.0f, 0.0f}}, false, 1});
    farBox = &body->addShape({BoxGeometry{glm::vec3(0.5f)}, {{6.0f, 0.0f, 0.0f}}, false, 2});
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{0.0f, -5.0f, -5.0f}, {0.0f, 5.0f, -5.0f}, {0.0f, 0.0f, 5.0f}};
    mesh->indices = {0, 1, 2};
    wall = &world.createStaticShape({MeshGeometry{mesh}, {{8.0f, 0.0f, 0.0f}}, false, 3});
  }

  // The ray's origin keeps its default, which the expected distances take to be the world origin.
  std::optional<RayHit> cast(LayerMask mask, bool triggers, const Body* ignore = nullptr, float length = 100.0f) {
    RayQuery query;
    query.direction = {1.0f, 0.0f, 0.0f};
    query.maxDistance = length;
    query.mask = mask;
    query.hitTriggers = triggers;
    query.ignoreBody = ignore;
    return world.raycast(query);
  }

  // The World owns all the shapes and the body; the pointers below only refer to them. GoogleTest
  // builds a new fixture for each test, so moving the body in one does not affect another.
  World world;
  Shape* trigger;
  Body* body;
  Shape* nearBox;
  Shape* farBox;
  Shape* wall;
};

TEST_F(Raycasts, ReportTheNearestShapeWithPointNormalAndDistance) {
  const auto hit = cast(kAllLayers, true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, trigger);
  EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

TEST_F(Raycasts, FilterByLayerTriggerAndIgnoredBody) {
  struct Case {
    LayerMask mask;
    bool triggers;
    bool ignoreBody;
    float length;
    // Null when the ray must miss; the distance is then not looked at.
    Shape* expected;
    float distance;
  };
  // The second row masks out layer 1 and must still find the other box of the same body, so
  // filtering works per shape and not per body. The third allows triggers, but the trigger is not
  // on layer 3. The fifth stops at 3.0, short of the first solid face at 3.5.
  const Case cases[] = {
      {kAllLayers, false, false, 100.0f, nearBox, 3.5f},
      {~(1u << 1), false, false, 100.0f, farBox, 5.5f},  // inside the compound, by shape layer
      {1u << 3, true, false, 100.0f, wall, 8.0f},       // the triangle mesh
      {kAllLayers, false, true, 100.0f, wall, 8.0f},
      {kAllLayers, false, false, 3.0f, nullptr, 0.0f},  // too short
      {0u, true, false, 100.0f, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    const auto hit = cast(c.mask, c.triggers, c.ignoreBody ? body : nullptr, c.length);
    SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " triggers " << c.triggers << " length " << c.length);
    ASSERT_EQ(hit.has_value(), c.expected != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit->shape, c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  }
}

// A zero direction cannot be normalised and a zero length reaches nothing; both must come back as
// a miss.
TEST_F(Raycasts, ADegenerateRayHitsNothing) {
  RayQuery query;
  query.direction = {0.0f, 0.0f, 0.0f};
  EXPECT_FALSE(world.raycast(query));
  query.direction = {1.0f, 0.0f, 0.0f};
  query.maxDistance = 0.0f;
  EXPECT_FALSE(world.raycast(query));
}

TEST_F(Raycasts, SeeABodyWhereTheLastStepLeftIt) {
  body->setVelocity({0.0f, 0.0f, 50.0f});
  // At 50 m/s the 0.02 s step moves the boxes to z between 0.5 and 1.5, clear of a ray running
  // along z = 0.
  world.step(testing::kStep);  // moved 1 m sideways: out of the ray's way
  const auto hit = cast(kAllLayers, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, wall);
}

}  // namespace
}  // namespace physics::sim

namespace physics::sim {
namespace {

// A unit box turned 45 degrees about y at (0, 0, 5) and a sphere of radius 2 at (10, 0, 0).
TEST(RaycastShapes, BoxesAndSpheresAreHitWhereTheirSurfacesAre) {
  World world;
  const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  Shape& box = world.createStaticShape({BoxGeometry{glm::vec3(1.0f)}, {{0.0f, 0.0f, 5.0f}, turned}});
  Shape& ball = world.createStaticShape({SphereGeometry{2.0f}, {{10.0f, 0.0f, 0.0f}}});
  struct Case {
    glm::vec3 origin, direction;
    const Shape* expected;
    float distance;
    glm::vec3 normal;
  };
  // Turned by 45 degrees, the box points an edge at the ray, sqrt(2) from its centre, so the hit
  // comes at about 3.59 instead of 4.
  const float corner = 5.0f - std::sqrt(2.0f);
  // The second direction has length sqrt(2), yet the expected distance is in metres: 5 * sqrt(2)
  // to the centre less 1 to the face, about 6.07. The rows starting inside a shape expect a miss,
  // so the far side is not reported on the way out.
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, &box, corner, {}},  // onto the turned box's corner
      {{-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, &box, 5.0f * std::sqrt(2.0f) - 1.0f, {-0.7071f, 0.0f, -0.7071f}},
      {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, &ball, 8.0f, {-1.0f, 0.0f, 0.0f}},
      {{10.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, &ball, 3.0f, {0.0f, 1.0f, 0.0f}},
      {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, nullptr, 0.0f, {}},   // starts inside the box
      {{10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, nullptr, 0.0f, {}},  // starts inside the sphere
      {{0.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, nullptr, 0.0f, {}},   // passes over the box
  };
  for (const Case& c : cases) {
    RayQuery query;
    query.origin = c.origin;
    query.direction = c.direction;
    query.maxDistance = 50.0f;
    const auto hit = world.raycast(query);
    SCOPED_TRACE(::testing::Message() << "from " << c.origin.x << "," << c.origin.y << "," << c.origin.z);
    ASSERT_EQ(hit.has_value(), c.expected != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit->shape, c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    // An empty normal marks the edge hit, where either adjoining face could supply the normal, so
    // no direction is required.
    if (glm::length(c.normal) > 0.0f) {
      // For two unit vectors a dot product near 1 means the same direction.
      EXPECT_NEAR(glm::dot(hit->normal, c.normal), 1.0f, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace physics::sim
