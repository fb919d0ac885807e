/*
 * Checks what Physics::raycast returns: the nearest collider that the mask and trigger setting let
 * through, with its distance, normal, transform and body. RayScene lines up three targets on the z
 * axis for the first tests, and later ones move or replace mesh data between steps. The query
 * functions are static, so a ray is cast without naming the scene it belongs to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "physics/SceneFixtures.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

namespace physics {
namespace {

using testing::Scene;

// Along +z: a trigger "Sensor" at 3 (layer 2), a car at 6 (body on the root, a box "Bumper" on a
// child on layer 1), a static mesh wall "Wall" at 10 (layer 3).
struct RayScene : Scene {
  RayScene() {
    engine::SceneObject& sensor = engine.createObject("Sensor");
    sensor.transform().setPosition({0.0f, 0.0f, 3.0f});
    sensor.setLayer(2);
    sensor.addComponent<BoxCollider>().isTrigger = true;

    engine::SceneObject& car = engine.createObject("Car");
    car.transform().setPosition({0.0f, 0.0f, 6.0f});
    body = &car.addComponent<Rigidbody>();
    body->setUseGravity(false);
    engine::SceneObject& bumper = engine.createObject("Bumper", &car.transform());
    bumper.setLayer(1);
    // The offset puts the box at z = 5 while the body's object is at 6, so a distance measured to
    // the object instead of the collider would be noticed.
    bumper.addComponent<BoxCollider>().center = {0.0f, 0.0f, -1.0f};

    engine::SceneObject& wall = engine.createObject("Wall");
    wall.transform().setPosition({0.0f, 0.0f, 10.0f});
    wall.transform().setLocalScale({2.0f, 2.0f, 2.0f});
    wall.setLayer(3);
    auto mesh = std::make_shared<CollisionMesh>();
    // Scaled by 2, the triangle reaches from y = -2 to 2 around the axis, so a ray along z passes
    // through it.
    mesh->vertices = {{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    // The cross product of this triangle's edges points to +z, away from the ray's start. The test
    // still expects a normal of -1 in z, so the normal of a hit faces the ray whatever the
    // winding.
    mesh->indices = {0, 1, 2};
    wallMesh = &wall.addComponent<MeshCollider>();
    wallMesh->sharedMesh = mesh;
  }
  Rigidbody* body;
  MeshCollider* wallMesh;
};

TEST(RaycastQuery, FindsTheColliderItsBodyAndObjectWithinTheMask) {
  RayScene scene;
  struct Case {
    LayerMask mask;
    QueryTriggers triggers;
    const char* expected;
    float distance;
  };
  // A mask has one bit for each layer. Clearing bits 1 and 2 hides Bumper and Sensor and leaves
  // the wall on layer 3, while bit 4 alone matches nothing in this scene.
  const Case cases[] = {
      {kAllLayers, QueryTriggers::Collide, "Sensor", 2.5f},
      {kAllLayers, QueryTriggers::Ignore, "Bumper", 4.5f},  // centre 5, half a metre thick
      {~((1u << 1) | (1u << 2)), QueryTriggers::Collide, "Wall", 10.0f},
      {1u << 4, QueryTriggers::Collide, nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    // No step has run yet, so colliders must be visible to queries as soon as they are added.
    const auto hit = Physics::raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, c.mask, c.triggers);
    SCOPED_TRACE(c.expected ? c.expected : "nothing");
    ASSERT_EQ(hit.has_value(), c.expected != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit->collider->name(), c.expected);
    EXPECT_EQ(hit->transform, &hit->collider->transform());
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    // The bumper has no body of its own and reports the one on its parent. The sensor and the wall
    // have none above them, so theirs is null.
    EXPECT_EQ(hit->rigidbody, std::string(c.expected) == "Bumper" ? scene.body : nullptr);
  }
}

TEST(RaycastQuery, SeesMovedCollidersAndNewMeshesFromTheNextStep) {
  RayScene scene;
  scene.engine.step(testing::kFrame);
  // The wall is moved after a step, so the first ray still finds it at 10, and only the following
  // step brings it to 20.
  scene.wallMesh->transform().setPosition({0.0f, 0.0f, 20.0f});
  auto before = Physics::raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, 1u << 3);
  ASSERT_TRUE(before);
  EXPECT_NEAR(before->distance, 10.0f, 1e-3f);
  scene.engine.step(testing::kFrame);
  auto after = Physics::raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, 1u << 3);
  ASSERT_TRUE(after);
  EXPECT_NEAR(after->distance, 20.0f, 1e-3f);

  // A mesh without usable triangles collides with nothing, and says so once.
  auto broken = std::make_shared<CollisionMesh>(*scene.wallMesh->sharedMesh.triangles());
  // The mesh has three vertices, numbered 0 to 2, so index 7 points past the end and its only
  // triangle is unusable. The copy leaves the first mesh as it was.
  broken->indices = {0, 1, 7};
  scene.wallMesh->sharedMesh = broken;
  scene.run(0.1f);
  EXPECT_FALSE(Physics::raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, 1u << 3));
  // The run of 0.1 s is five steps, so a count of one shows that the warning is not repeated at
  // each step.
  EXPECT_EQ(scene.engine.log().capture().count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(scene.engine.log().capture().contains("MeshCollider on Wall has no usable triangles"));
}

// A dent: the engine's mesh gets new vertices and is handed to its collider again.
TEST(RaycastQuery, AMeshColliderFollowsItsEditedEngineMesh) {
  Scene scene;
  auto mesh = std::make_shared<engine::Mesh>("Panel");
  mesh->setVertices({{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}});
  mesh->setTriangles({0, 1, 2});
  MeshCollider& collider = scene.engine.createObject("Panel").addComponent<MeshCollider>();
  collider.sharedMesh = mesh;
  // A miss gives -100, far from the expected heights of 0, 1 and 2, so it cannot be taken for a
  // hit.
  auto heightBelow = [] {
    const auto hit = Physics::raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    return hit ? hit->point.y : -100.0f;
  };
  EXPECT_NEAR(heightBelow(), 0.0f, 1e-4f);
  mesh->setVertices({{-1.0f, 1.0f, -1.0f}, {1.0f, 1.0f, -1.0f}, {0.0f, 1.0f, 1.0f}});
  collider.sharedMesh = mesh;
  scene.engine.step(testing::kFrame);
  EXPECT_NEAR(heightBelow(), 1.0f, 1e-4f);
  mesh->setVertices({{-1.0f, 2.0f, -1.0f}, {1.0f, 2.0f, -1.0f}, {0.0f, 2.0f, 1.0f}});
  scene.engine.step(testing::kFrame);
  EXPECT_NEAR(heightBelow(), 2.0f, 1e-4f);  // an edit is followed even without handing it over
}

// This engine has no PhysicsWorld, and the static query must then report no hit instead of
// failing.
TEST(RaycastQuery, WithoutAPhysicsWorldNothingIsHit) {
  engine::Engine engine;
  EXPECT_FALSE(Physics::raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace physics
