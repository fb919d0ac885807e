/*
 * Checks which pairs of shapes the World reports after a step, in which phase, and with what
 * contact data. The event list describes the latest step only, so the tests step and read in turn;
 * phasesOf wraps that loop and condenses one pair's history into a string such as ESSX. Scenes
 * cover triggers, solid collisions, the rules for static, kinematic and dynamic partners, layer
 * filtering and the removal of a shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics/sim/SimFixtures.h"

namespace physics::sim {
namespace {

using testing::addBox;
using testing::addGround;
using testing::kStep;
using testing::run;

// The phases a pair went through, one letter per step that reported it: E, S or X.
std::string phasesOf(World& world, const Shape& a, const Shape& b, int steps) {
  std::string seen;
  for (int i = 0; i < steps; ++i) {
    world.step(kStep);
    for (const ContactEvent& e : world.events()) {
      // The pair is matched in either order, so callers need not know which shape the World lists
      // first. The letter lookup relies on the phases having the values 0, 1 and 2 for Enter, Stay
      // and Exit.
      if ((e.first == &a && e.second == &b) || (e.first == &b && e.second == &a)) seen += "ESX"[static_cast<int>(e.phase)];
    }
  }
  return seen;
}

// The ball flies straight at a constant velocity, since gravity is off, which lets a test count
// the steps it spends inside something.
Body& addBall(World& world, glm::vec3 position, glm::vec3 velocity) {
  BodyDesc desc;
  desc.pose.position = position;
  desc.useGravity = false;
  desc.angularDrag = 0.0f;
  Body& ball = world.createBody(desc);
  ball.addShape({SphereGeometry{0.25f}, {}});
  ball.setVelocity(velocity);
  return ball;
}

TEST(Contacts, TriggerPassedThroughReportsEnterStaysThenOneExit) {
  World world;
  Shape& gate = world.createStaticShape({BoxGeometry{{0.5f, 2.0f, 2.0f}}, {}, true});
  // The ball's centre overlaps the gate from x = -0.75 to 0.75. At 5 m/s it moves 0.1 m per step,
  // so it enters around step 13, leaves around step 28 and is near x = 4 after 60.
  Body& ball = addBall(world, {-2.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
  const std::string phases = phasesOf(world, gate, *ball.shapes().front(), 60);
  // 1.5 m of overlap at 0.1 m per step, then far away: never re-entered.
  ASSERT_GE(phases.size(), 10u);
  EXPECT_EQ(phases.front(), 'E');
  EXPECT_EQ(phases.back(), 'X');
  // The first letter after the opening one that is not S must be the last of the string, which
  // rules out a gap, a second E or an early X.
  EXPECT_EQ(phases.find_first_not_of('S', 1), phases.size() - 1) << phases;
  EXPECT_NEAR(ball.velocity().x, 5.0f, 1e-5f);  // triggers never push
}

TEST(Contacts, TriggerCarriedByABodySeesStaticShapesAndOtherTriggers) {
  World world;
  Shape& ground = addGround(world);
  Shape& zone = world.createStaticShape({BoxGeometry{glm::vec3(3.0f)}, {}, true});
  Body& box = addBox(world, {0.0f, 0.5f, 0.0f});
  // The sensor reaches 0.1 m further than the box on every side, so it dips below the ground's top
  // face while the box merely rests on it.
  Shape& sensor = box.addShape({BoxGeometry{glm::vec3(0.6f)}, {}, true});
  world.step(kStep);
  std::vector<const Shape*> touched;
  for (const ContactEvent& e : world.events()) {
    if (e.kind == ContactKind::Trigger && (e.first == &sensor || e.second == &sensor)) {
      touched.push_back(e.first == &sensor ? e.second : e.first);
    }
  }
  // The vectors are compared in order, so the events must also arrive in a fixed order, here that
  // in which the static shapes were created.
  EXPECT_EQ(touched, (std::vector<const Shape*>{&ground, &zone}));
  // The sensor encloses its own body's solid shape, yet shapes of one body must not be reported
  // against each other.
  const Shape* own = box.shapes().front().get();
  for (const ContactEvent& e : world.events()) {
    EXPECT_FALSE((e.first == own && e.second == &sensor) || (e.first == &sensor && e.second == own));
  }
}

struct PairCase {
  const char* name;
  bool firstTrigger;
  int firstMotion;  // 0 static, 1 kinematic, 2 dynamic
  bool secondTrigger;
  int secondMotion;
  bool reports;
};

class PairRules : public ::testing::TestWithParam<PairCase> {};

// Static shapes go straight into the World, the other kinds onto a body of their own. Gravity is
// off so that a dynamic body is not carried away by its fall.
Shape& placeShape(World& world, bool trigger, int motion, glm::vec3 at) {
  const ShapeDesc shape{BoxGeometry{glm::vec3(0.5f)}, {}, trigger};
  if (motion == 0) {
    ShapeDesc placed = shape;
    placed.pose.position = at;
    return world.createStaticShape(placed);
  }
  BodyDesc desc;
  desc.pose.position = at;
  desc.kinematic = motion == 1;
  desc.useGravity = false;
  return world.createBody(desc).addShape(shape);
}

TEST_P(PairRules, ReportOnlyWhenSomethingInThePairCanMove) {
  World world;
  const PairCase& c = GetParam();
  Shape& a = placeShape(world, c.firstTrigger, c.firstMotion, {0.0f, 0.0f, 0.0f});
  // Two half-unit boxes 0.6 m apart overlap by 0.4 m, so a silent pair is silent because of the
  // rule and not because of distance.
  Shape& b = placeShape(world, c.secondTrigger, c.secondMotion, {0.6f, 0.0f, 0.0f});
  EXPECT_EQ(!phasesOf(world, a, b, 2).empty(), c.reports);
}

// A pair with a trigger reports as soon as one side is not static; two solids report only if one
// of them is dynamic. The names become parts of test names, for which GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Contacts, PairRules,
    ::testing::Values(PairCase{"StaticTriggerStaticSolid", true, 0, false, 0, false},
                      PairCase{"StaticTriggerKinematicSolid", true, 0, false, 1, true},
                      PairCase{"StaticTriggerDynamicSolid", true, 0, false, 2, true},
                      PairCase{"StaticTriggerKinematicTrigger", true, 0, true, 1, true},
                      PairCase{"KinematicSolidStaticSolid", false, 1, false, 0, false},
                      PairCase{"KinematicSolidKinematicSolid", false, 1, false, 1, false},
                      PairCase{"DynamicSolidStaticSolid", false, 2, false, 0, true},
                      PairCase{"DynamicSolidKinematicSolid", false, 2, false, 1, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Contacts, CollisionEnterCarriesTheImpulseAndContactPointsOnce) {
  World world;
  Shape& ground = addGround(world);
  Body& box = addBox(world, {0.0f, 2.0f, 0.0f}, 2.0f);
  const ContactEvent* enter = nullptr;
  float speedBefore = 0.0f;
  int enters = 0;
  for (int i = 0; i < 150; ++i) {
    // Taken before the step, because by the time the Enter is visible the contact has already
    // changed the box's velocity.
    const float speed = -box.velocity().y;
    world.step(kStep);
    for (const ContactEvent& e : world.events()) {
      if (e.phase != ContactPhase::Enter) continue;
      ++enters;
      enter = &e;
      speedBefore = speed;
    }
    // Leaving at once keeps enter pointing into the list of the step just made; another step would
    // replace that list.
    if (enter) break;
  }
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->kind, ContactKind::Collision);
  ASSERT_EQ(enter->first, &ground);  // created first, so addressed first
  // The ground took the box's momentum: about m·v, downwards.
  EXPECT_NEAR(-enter->impulse.y, 2.0f * speedBefore, 0.25f * 2.0f * speedBefore);
  EXPECT_NEAR(enter->relativeVelocity.y, -speedBefore, 0.3f);
  ASSERT_GE(enter->pointCount, 1u);
  for (std::size_t i = 0; i < enter->pointCount; ++i) {
    // Events do not hold their points; each names a range, firstPoint and pointCount, in an array
    // shared by the whole step.
    const ContactPoint& p = world.eventPoints()[enter->firstPoint + i];
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(p.normal.y, -1.0f, 1e-3f);  // towards the ground, the pair's first shape
    EXPECT_LE(std::abs(p.point.x), 0.51f);
  }
  run(world, 2.0f);
  for (const ContactEvent& e : world.events()) EXPECT_EQ(e.phase, ContactPhase::Stay);
  EXPECT_EQ(enters, 1);
}

TEST(Contacts, LayersSetNotToCollidePassThroughEachOther) {
  World world;
  world.setLayersCollide(3, 4, false);
  addGround(world, 3);
  world.createStaticShape({BoxGeometry{glm::vec3(1.0f)}, {{0.0f, 2.0f, 0.0f}}, true, 3});
  BodyDesc desc;
  desc.pose.position = {0.0f, 2.0f, 0.0f};
  desc.layer = 4;
  // The box starts inside the trigger and then falls through the ground, so the layer rule has to
  // silence both kinds of contact.
  world.createBody(desc).addShape({BoxGeometry{glm::vec3(0.5f)}, {}, false, 4});
  for (int i = 0; i < 100; ++i) {
    world.step(kStep);
    EXPECT_TRUE(world.events().empty());
  }
  EXPECT_LT(world.bodies().front()->pose().position.y, -5.0f);
  EXPECT_TRUE(world.layersCollide(3, 3));
  // Set as (3, 4) but asked as (4, 3): the rule does not depend on order.
  EXPECT_FALSE(world.layersCollide(4, 3));
}

TEST(Contacts, ARemovedShapeLeavesWithoutAnExit) {
  World world;
  Shape& zone = world.createStaticShape({BoxGeometry{glm::vec3(2.0f)}, {}, true});
  Body& ball = addBall(world, {}, {});
  // The pair must be established first, otherwise an empty list after the removal would prove
  // nothing.
  ASSERT_EQ(phasesOf(world, zone, *ball.shapes().front(), 2), "ES");
  ball.removeShape(*ball.shapes().front());
  world.step(kStep);
  EXPECT_TRUE(world.events().empty());
}

}  // namespace
}  // namespace physics::sim
