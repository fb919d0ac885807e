/*
 * Exercises bodies in a World through their public calls: forces, frozen axes, kinematic targets,
 * centre of mass, fast flight and drag. Each scene gets a World of its own, so nothing carries
 * over from one to the next. A test sets its bodies up, advances time in steps of kStep where the
 * result needs it, and compares pose or velocity with values worked out by hand. Where gravity
 * would disturb those values it is switched off before the first step.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "physics/sim/SimFixtures.h"

namespace physics::sim {
namespace {

using testing::addBox;
using testing::addGround;
using testing::kStep;
using testing::run;

TEST(Body, FallsAndComesToRestOnAStaticBox) {
  World world;
  addGround(world);
  Body& box = addBox(world, {0.0f, 3.0f, 0.0f});
  run(world, 0.5f);
  // The box has 2.5 m to fall before its lower face meets the ground, about 0.7 s at 9.81 m/s², so
  // after 0.5 s it is still in the air at nearly 4.9 m/s.
  EXPECT_LT(box.velocity().y, -3.0f);  // still falling freely
  run(world, 2.5f);
  EXPECT_NEAR(box.pose().position.y, 0.5f, 0.01f);
  EXPECT_NEAR(glm::length(box.velocity()), 0.0f, 0.01f);
}

// 4 along x and 4 about y, applied once to a 2 kg sphere of radius 1 (inertia 0.8), one step.
struct ModeCase {
  ForceMode mode;
  float expectedVelocity;
  float expectedAngularVelocity;
};

class ForceModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ForceModes, ChangeVelocityByTheirRule) {
  World world;
  world.setGravity({0.0f, 0.0f, 0.0f});
  BodyDesc desc;
  desc.mass = 2.0f;
  // Drag on the spin would shave a little off the expected angular velocity, so it is taken out.
  desc.angularDrag = 0.0f;
  Body& body = world.createBody(desc);
  body.addShape({SphereGeometry{1.0f}, {}});
  body.addForce({4.0f, 0.0f, 0.0f}, GetParam().mode);
  body.addTorque({0.0f, 4.0f, 0.0f}, GetParam().mode);
  world.step(kStep);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedVelocity, 1e-4f);
  EXPECT_NEAR(body.angularVelocity().y, GetParam().expectedAngularVelocity, 1e-3f);
}

// With a step of 0.02 s the rows expect 0.04 and 0.1 for Force, 0.08 twice for Acceleration, 2 and
// 5 for Impulse, and 4 twice for VelocityChange. Only the first two modes scale with the step, and
// only Force and Impulse divide by mass or inertia.
INSTANTIATE_TEST_SUITE_P(Body, ForceModes,
                         ::testing::Values(ModeCase{ForceMode::Force, 4.0f / 2.0f * kStep, 4.0f / 0.8f * kStep},
                                           ModeCase{ForceMode::Acceleration, 4.0f * kStep, 4.0f * kStep},
                                           ModeCase{ForceMode::Impulse, 4.0f / 2.0f, 4.0f / 0.8f},
                                           ModeCase{ForceMode::VelocityChange, 4.0f, 4.0f}));

TEST(Body, ForceAtAnOffsetAlsoTurnsTheBody) {
  World world;
  world.setGravity({0.0f, 0.0f, 0.0f});
  Body& body = addBox(world, {0.0f, 0.0f, 0.0f});
  body.addForceAtPosition({0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, ForceMode::Impulse);
  // Read without a step in between: an impulse has to show in the velocity at once. The turn
  // follows from offset cross force, (1,0,0) x (0,0,1) = (0,-1,0), hence the negative y below.
  EXPECT_NEAR(body.velocity().z, 1.0f, 1e-5f);
  EXPECT_LT(body.angularVelocity().y, -0.1f);  // pushed forward on its right side: turns left
}

struct FreezeCase {
  Constraints constraints;
  glm::vec3 heldLinear;   // 1 where the position must not move
  glm::vec3 heldAngular;  // 1 where the rotation must not change
};

class FreezeConstraints : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FreezeConstraints, HoldTheFrozenAxesAgainstGravityPushesAndSetVelocities) {
  World world;
  Body& body = addBox(world, {0.0f, 5.0f, 0.0f});
  body.setConstraints(GetParam().constraints);
  body.addForce({3.0f, 3.0f, 3.0f}, ForceMode::VelocityChange);
  body.addTorque({2.0f, 2.0f, 2.0f}, ForceMode::VelocityChange);
  // Reads the velocity back and adds 1 to every axis, so a held axis must also resist a velocity
  // set directly, not just forces. A free axis now starts at 4 m/s.
  body.setVelocity(body.velocity() + glm::vec3(1.0f));
  // There is no ground, so free axes keep moving. The tightest is y: 4 m/s for 0.5 s gives 2 m,
  // less about 1.3 m of fall, which still clears the 0.5 m limit below.
  run(world, 0.5f);
  const glm::vec3 moved = body.pose().position - glm::vec3(0.0f, 5.0f, 0.0f);
  const glm::vec3 turned = body.angularVelocity();
  for (int axis = 0; axis < 3; ++axis) {
    if (GetParam().heldLinear[axis] > 0.0f) {
      EXPECT_NEAR(moved[axis], 0.0f, 1e-6f) << "axis " << axis;
    } else {
      EXPECT_GT(std::abs(moved[axis]), 0.5f) << "axis " << axis;
    }
    // Only held rotation axes are checked; the spin left on a free axis is not pinned down here.
    if (GetParam().heldAngular[axis] > 0.0f) {
      EXPECT_NEAR(turned[axis], 0.0f, 1e-6f) << "axis " << axis;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Body, FreezeConstraints,
                         ::testing::Values(FreezeCase{kFreezePositionX | kFreezePositionY, {1, 1, 0}, {0, 0, 0}},
                                           FreezeCase{kFreezePositionZ | kFreezeRotation, {0, 0, 1}, {1, 1, 1}},
                                           FreezeCase{kFreezeRotationY, {0, 0, 0}, {0, 1, 0}},
                                           FreezeCase{kFreezeAll, {1, 1, 1}, {1, 1, 1}}));

TEST(Body, KinematicBodyArrivesAtItsTargetAndPushesDynamicOnes) {
  World world;
  world.setGravity({0.0f, 0.0f, 0.0f});
  BodyDesc desc;
  desc.kinematic = true;
  Body& pusher = world.createBody(desc);
  pusher.addShape({BoxGeometry{glm::vec3(0.5f)}, {}});
  Body& crate = addBox(world, {1.5f, 0.0f, 0.0f});
  for (int i = 1; i <= 50; ++i) {
    // The target advances on every step, because the pusher's velocity comes from the distance
    // covered in that step: 0.05 m / 0.02 s = 2.5 m/s.
    pusher.moveTo({{0.05f * static_cast<float>(i), 0.0f, 0.0f}});
    world.step(kStep);
  }
  EXPECT_FLOAT_EQ(pusher.pose().position.x, 2.5f);
  EXPECT_NEAR(pusher.velocity().x, 2.5f, 1e-3f);  // 5 cm per 0.02 s step
  // The pusher's face ends at x = 3.0. A crate just touching it would have its centre at 3.5, so
  // this bound only fails if the pusher sinks deep into the crate.
  EXPECT_GT(crate.pose().position.x, 3.0f - 0.05f);  // kept ahead of the pusher's face
}

TEST(Body, CentreOfMassFollowsTheShapesUntilSetAndNeverMovesTheOrigin) {
  World world;
  world.setGravity({0.0f, 0.0f, 0.0f});
  BodyDesc desc;
  desc.pose.position = {10.0f, 0.0f, 0.0f};
  Body& body = world.createBody(desc);
  body.addShape({BoxGeometry{glm::vec3(1.0f)}, {{0.0f, 0.0f, 2.0f}}});   // volume 8
  body.addShape({BoxGeometry{glm::vec3(0.5f)}, {{0.0f, 0.0f, -2.0f}}});  // volume 1
  // Shapes weigh in by volume: (8 * 2 + 1 * -2) / 9 = 14 / 9, about 1.56.
  EXPECT_NEAR(body.centerOfMass().z, (8.0f * 2.0f - 2.0f) / 9.0f, 1e-5f);
  body.setCenterOfMass({0.0f, -1.0f, 0.0f});
  EXPECT_FLOAT_EQ(body.worldCenterOfMass().y, -1.0f);
  EXPECT_FLOAT_EQ(body.pose().position.x, 10.0f);
  // Drops the set value and goes back to the one derived from the shapes, again without shifting
  // the body's origin.
  body.resetCenterOfMass();
  EXPECT_NEAR(body.centerOfMass().z, 14.0f / 9.0f, 1e-5f);
  EXPECT_NEAR(body.pose().position.x, 10.0f, 1e-5f);
}

// A shot crosses several times its size in one step; it must still stop at a one-sided wall.
TEST(Body, SmallFastBodiesDoNotPassThroughAThinWall) {
  // The ball is 0.2 m across and covers 0.8 m, 1.6 m or 3 m per step, so testing only its position
  // at the end of each step could miss the wall.
  for (const float speed : {40.0f, 80.0f, 150.0f}) {
    World world;
    world.setGravity({0.0f, 0.0f, 0.0f});
    auto wall = std::make_shared<TriangleMesh>();
    wall->vertices = {{-5.0f, -5.0f, 10.0f}, {5.0f, -5.0f, 10.0f}, {5.0f, 5.0f, 10.0f}, {-5.0f, 5.0f, 10.0f}};
    wall->indices = {0, 1, 2, 0, 2, 3};
    world.createStaticShape({MeshGeometry{wall}, {}});
    BodyDesc desc;
    desc.mass = 0.1f;
    Body& shot = world.createBody(desc);
    shot.addShape({SphereGeometry{0.1f}, {}});
    shot.setVelocity({0.0f, 0.0f, speed});
    run(world, 1.0f);
    EXPECT_LT(shot.pose().position.z, 10.0f) << speed;
  }
}

TEST(Body, DragSlowsAndGravityCanBeSwitchedOff) {
  World world;
  Body& floating = addBox(world, {0.0f, 10.0f, 0.0f});
  floating.setUseGravity(false);
  floating.setDrag(2.0f);
  floating.setVelocity({5.0f, 0.0f, 0.0f});
  run(world, 1.0f);
  EXPECT_FLOAT_EQ(floating.pose().position.y, 10.0f);
  // Drag multiplies the velocity by 1 - 2 * 0.02 = 0.96 on each step, giving 5 * 0.96^50, about
  // 0.649. The continuous law, 5 * e^-2 or about 0.677, lies outside the tolerance.
  EXPECT_NEAR(floating.velocity().x, 5.0f * std::pow(1.0f - 2.0f * kStep, 50.0f), 1e-3f);
}

}  // namespace
}  // namespace physics::sim
