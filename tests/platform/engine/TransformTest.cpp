// Placement: Euler angles both ways, world and local placement through parents, re-parenting.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace {

using engine::Engine;
using engine::SceneObject;

void expectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST(Transform, EulerAnglesRoundTripAndTurnForwardTheExpectedWay) {
  // forward is where the rotation should turn +Z; a zero vector marks a row checked for the round
  // trip only. In the last row the pitch is 90, where yaw and roll turn about the same axis, so
  // different angles can describe the same rotation.
  const struct {
    glm::vec3 euler;
    glm::vec3 forward;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}},
      {{0, 90, 0}, {1, 0, 0}},      // yaw right
      {{0, 270, 0}, {-1, 0, 0}},
      {{30, 0, 0}, {0, -0.5f, 0.8660254f}},  // pitch down
      {{0, 0, 45}, {0, 0, 1}},      // roll keeps forward
      {{20, 200, 10}, {0, 0, 0}},   // round trip only
      {{90, 30, 0}, {0, -1, 0}},    // straight down
  };
  for (const auto& c : cases) {
    const glm::quat q = engine::quatFromEuler(c.euler);
    const glm::quat back = engine::quatFromEuler(engine::eulerFromQuat(q));
    // q and -q describe the same rotation, so the absolute dot product is compared with 1 instead
    // of the components.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    if (glm::length(c.forward) > 0.0f) expectNear(q * glm::vec3(0, 0, 1), c.forward, "forward");
  }
  // Whole turns bring each angle into range: -30 becomes 330, -90 becomes 270 and 370 becomes 10.
  expectNear(engine::eulerFromQuat(engine::quatFromEuler({-30, -90, 370})), {330, 270, 10}, "wrapped to [0, 360)");
}

TEST(Transform, WorldPlacementComposesThroughParentsAndReparentingKeepsOrResetsIt) {
  Engine engine;
  SceneObject& parent = engine.createObject("Parent");
  SceneObject& child = engine.createObject("Child", &parent.transform());
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 0, 1});

  // Scale, then turn, then move: (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 makes it (2, 0, 0),
  // and the parent's position brings it to (12, 0, 0).
  expectNear(child.transform().position(), {12, 0, 0}, "child world position");
  expectNear(child.transform().forward(), {1, 0, 0}, "child inherits the turn");
  expectNear(child.transform().lossyScale(), {2, 2, 2}, "scale");
  expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1}, "inverse");

  child.transform().setPosition({10, 5, 0});
  // The offset from the parent is (0, 5, 0); the yaw leaves Y alone and the scale of 2 halves it
  // to 2.5.
  expectNear(child.transform().localPosition(), {0, 2.5f, 0}, "world to local");

  child.transform().setParent(nullptr);  // keeps world placement
  expectNear(child.transform().position(), {10, 5, 0}, "detached keeps world");
  expectNear(child.transform().forward(), {1, 0, 0}, "detached keeps rotation");
  // With no parent left, the local scale has to take over the factor 2 that came from the parent.
  expectNear(child.transform().localScale(), {2, 2, 2}, "detached keeps scale");

  // Back to plain local values, so re-parenting with false must give (12, 0, 0) again by the same
  // sum as above.
  child.transform().setLocalPosition({0, 0, 1});
  child.transform().setLocalScale({1, 1, 1});
  child.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  child.transform().setParent(&parent.transform(), false);  // keeps local placement
  expectNear(child.transform().position(), {12, 0, 0}, "local kept");
}

TEST(Transform, ChildrenByIndexPathAndRefusedCycles) {
  Engine engine;
  SceneObject& car = engine.createObject("Car");
  SceneObject& colliders = engine.createObject("Colliders", &car.transform());
  SceneObject& body = engine.createObject("Body", &colliders.transform());
  engine.createObject("Wheel", &car.transform());

  // Only direct children count: Body sits under Colliders, so it is neither counted here nor found
  // by its bare name below.
  EXPECT_EQ(car.transform().childCount(), 2);
  EXPECT_EQ(car.transform().child(1)->sceneObject().name(), "Wheel");
  EXPECT_EQ(car.transform().child(2), nullptr);
  EXPECT_EQ(car.transform().find("Colliders/Body"), &body.transform());
  EXPECT_EQ(car.transform().find("Body"), nullptr);
  // Body is below Car, so this would close a loop; the call returns false and leaves Car without a
  // parent.
  EXPECT_FALSE(car.transform().setParent(&body.transform()));
  EXPECT_EQ(car.transform().parent(), nullptr);
  colliders.transform().setSiblingIndex(1);
  EXPECT_EQ(car.transform().child(0)->sceneObject().name(), "Wheel");
  EXPECT_EQ(&body.transform().root(), &car.transform());
}

TEST(Transform, ParentingUnderAnInactiveObjectDeactivates) {
  Engine engine;
  SceneObject& off = engine.createObject("Off");
  off.setActive(false);
  SceneObject& object = engine.createObject("Object");
  object.transform().setParent(&off.transform());
  // The object's own flag stays set; only the state worked out through its parents changes.
  EXPECT_TRUE(object.activeSelf());
  EXPECT_FALSE(object.activeInHierarchy());
}

}  // namespace
