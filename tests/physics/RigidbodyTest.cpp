/*
 * Checks how a Rigidbody and its scene object keep each other in place: the simulation moves the
 * object, and a position set by the game moves the body. The tests also cover which body a
 * collider belongs to, kinematic motion, settings made while inactive, and cloning. Each builds a
 * fresh Scene, steps it for a fixed time and compares positions with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "physics/SceneFixtures.h"

namespace physics {
namespace {

using testing::Scene;

TEST(Rigidbody, MovesItsObjectToRestOnABoxCollider) {
  Scene scene;
  scene.ground();
  Rigidbody& body = scene.box("Crate", {0.0f, 3.0f, 0.0f});
  scene.run(3.0f);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.01f);
  EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.01f);
}

TEST(Rigidbody, FollowsAnObjectMovedByTheGameAndKeepsItsVelocity) {
  Scene scene;
  Rigidbody& body = scene.box("Crate", {0.0f, 0.0f, 0.0f});
  body.setUseGravity(false);
  body.setVelocity({1.0f, 0.0f, 0.0f});
  scene.run(0.2f);
  body.transform().setPosition({10.0f, 5.0f, 0.0f});
  scene.run(0.2f);
  // The new position replaces the first 0.2 m of travel, and another 0.2 s at 1 m/s gives 10 + 0.2
  // = 10.2.
  EXPECT_NEAR(body.transform().position().x, 10.2f, 1e-3f);
  EXPECT_FLOAT_EQ(body.transform().position().y, 5.0f);
  EXPECT_FLOAT_EQ(body.velocity().x, 1.0f);
}

TEST(Rigidbody, CollidersOnChildrenBecomePartOfItWhicheverIsAddedFirst) {
  Scene scene;
  scene.ground();
  engine::SceneObject& early = scene.engine.createObject("Early");  // collider before its body
  early.transform().setPosition({5.0f, 3.0f, 0.0f});
  engine::SceneObject& part = scene.engine.createObject("Part", &early.transform());
  // The part sits 1 m below its parent, so once it rests on the ground with its centre at 0.5 the
  // parent's origin is at 1.5.
  part.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
  BoxCollider& box = part.addComponent<BoxCollider>();
  scene.engine.step(testing::kFrame);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  Rigidbody& body = early.addComponent<Rigidbody>();
  // Checked without a step in between: adding the body must claim the child's collider at once,
  // and destroying it below must release the collider just as promptly.
  EXPECT_EQ(box.attachedRigidbody(), &body);
  scene.run(3.0f);
  // Rests on its child's box, a metre below its origin.
  EXPECT_NEAR(early.transform().position().y, 1.5f, 0.01f);
  scene.engine.destroy(body);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);  // the collider stays behind, static
}

TEST(Rigidbody, KinematicMovePositionGlidesAndPushesWhileGravityLeavesItAlone) {
  Scene scene;
  Rigidbody& pusher = scene.box("Pusher", {0.0f, 5.0f, 0.0f});
  pusher.setKinematic(true);
  Rigidbody& crate = scene.box("Crate", {1.2f, 5.0f, 0.0f});
  crate.setUseGravity(false);
  // Each step gets its own target 0.04 m further on, so 25 steps cover 1 m at 2 m/s.
  for (int i = 1; i <= 25; ++i) {
    pusher.movePosition({0.04f * static_cast<float>(i), 5.0f, 0.0f});
    scene.engine.step(testing::kFrame);
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(pusher.transform().position().y, 5.0f);
  // The pusher's front face ends at 1.0 + 0.5 = 1.5, which forces the crate's centre to about 2.0.
  // The bound leaves 0.05 m for overlap.
  EXPECT_GT(crate.transform().position().x, 1.95f);
}

TEST(Rigidbody, SettingsMadeWhileInactiveApplyWhenItWakes) {
  Scene scene;
  engine::SceneObject& object = scene.engine.createObject("Sleeper");
  object.setActive(false);
  Rigidbody& body = object.addComponent<Rigidbody>();
  object.addComponent<SphereCollider>();
  body.setConstraints(kFreezePositionY);
  body.setVelocity({0.0f, 0.0f, 2.0f});
  scene.run(0.5f);
  // An inactive object has no simulated body, so the constraint and the velocity have to be kept
  // by the component until it wakes.
  EXPECT_EQ(body.body(), nullptr);
  object.setActive(true);
  scene.run(1.0f);
  EXPECT_FLOAT_EQ(object.transform().position().y, 0.0f);
  // One second at 2 m/s gives 2 m. The half second spent inactive must add nothing, and the frozen
  // y holds against gravity.
  EXPECT_NEAR(object.transform().position().z, 2.0f, 0.05f);
}

TEST(Rigidbody, ACloneGetsItsOwnBody) {
  Scene scene;
  engine::SceneObject& original = scene.engine.createTemplate("Ball");
  Rigidbody& templ = original.addComponent<Rigidbody>();
  templ.setMass(3.0f);
  original.addComponent<SphereCollider>();
  engine::SceneObject& a = scene.engine.instantiate(original, {0.0f, 10.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  engine::SceneObject& b = scene.engine.instantiate(original, {5.0f, 10.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  Rigidbody* bodyA = a.getComponent<Rigidbody>();
  Rigidbody* bodyB = b.getComponent<Rigidbody>();
  // The template itself never enters the simulation; only its instances get bodies.
  EXPECT_EQ(templ.body(), nullptr);
  ASSERT_NE(bodyA->body(), nullptr);
  EXPECT_NE(bodyA->body(), bodyB->body());
  EXPECT_FLOAT_EQ(bodyB->mass(), 3.0f);
  scene.run(0.5f);
  EXPECT_LT(a.transform().position().y, 9.0f);
  // The clones differ only in x, so after the same steps they must have fallen equally far.
  EXPECT_FLOAT_EQ(a.transform().position().y, b.transform().position().y);
}

}  // namespace
}  // namespace physics
