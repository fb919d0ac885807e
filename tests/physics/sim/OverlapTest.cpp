/*
 * Checks the overlap tests behind triggers, first as plain functions and then through a World. Box
 * and sphere are tried against single triangles, convex shapes against each other in both orders,
 * and finally a trigger is lifted off a mesh floor. Cases lie in pairs just inside and just
 * outside the limit, so an error in the measured distance flips a result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "physics/sim/SimFixtures.h"
#include "platform/physics/sim/Overlap.h"

namespace physics::sim {
namespace {

struct TriangleCase {
  const char* name;
  btVector3 corners[3];
  bool overlaps;
};

// Against the box [-1, 1]^3.
TEST(Overlap, BoxAgainstTriangleFindsEverySeparatingAxis) {
  // Two rows depend on less obvious axes. Beside the vertical edge, the triangle's nearest side
  // lies on x + y = 3.5 while the box reaches only 2; the box's faces and the triangle's plane all
  // fail to separate them, so only an edge-against-edge axis does. The tilted triangle lies in the
  // plane x + y = 2.2 and is separated by its own normal.
  const TriangleCase cases[] = {
      {"lying in the top face", {{-0.5f, 0.9f, -0.5f}, {0.5f, 0.9f, -0.5f}, {0.0f, 0.9f, 0.5f}}, true},
      {"just above the top face", {{-0.5f, 1.01f, -0.5f}, {0.5f, 1.01f, -0.5f}, {0.0f, 1.01f, 0.5f}}, false},
      {"cutting through, corners all outside", {{-9.0f, 0.0f, -9.0f}, {9.0f, 0.0f, -9.0f}, {0.0f, 0.0f, 9.0f}}, true},
      {"beside a vertical edge, apart only across it", {{0.5f, 3.0f, 0.0f}, {3.0f, 0.5f, 0.0f}, {3.0f, 3.0f, 0.0f}}, false},
      {"over that edge", {{0.5f, 1.2f, 0.0f}, {1.2f, 0.5f, 0.0f}, {3.0f, 3.0f, 0.0f}}, true},
      {"tilted plane missing the corner", {{2.2f, 0.0f, -5.0f}, {2.2f, 0.0f, 5.0f}, {0.0f, 2.2f, 0.0f}}, false},
  };
  for (const TriangleCase& c : cases) {
    EXPECT_EQ(boxTriangleOverlap(btVector3(1.0f, 1.0f, 1.0f), c.corners), c.overlaps) << c.name;
  }
}

// Against a sphere of radius 1 at the origin.
TEST(Overlap, SphereAgainstTriangleMeasuresToTheNearestFeature) {
  // The corner rows compare the corner's distance with the radius: (0.8, 0.8) is 1.13 away and
  // misses, (0.6, 0.6) is 0.85 away and hits.
  const TriangleCase cases[] = {
      {"face within reach", {{-5.0f, 0.9f, -5.0f}, {5.0f, 0.9f, -5.0f}, {0.0f, 0.9f, 5.0f}}, true},
      {"face out of reach", {{-5.0f, 1.1f, -5.0f}, {5.0f, 1.1f, -5.0f}, {0.0f, 1.1f, 5.0f}}, false},
      {"edge within reach", {{0.7f, 0.0f, -5.0f}, {0.7f, 0.0f, 5.0f}, {5.0f, 0.0f, 0.0f}}, true},
      {"corner out of reach", {{0.8f, 0.8f, 0.0f}, {5.0f, 0.8f, 0.0f}, {0.8f, 5.0f, 0.0f}}, false},
      {"corner within reach", {{0.6f, 0.6f, 0.0f}, {5.0f, 0.6f, 0.0f}, {0.6f, 5.0f, 0.0f}}, true},
  };
  for (const TriangleCase& c : cases) {
    EXPECT_EQ(sphereTriangleOverlap(1.0f, btVector3(0.0f, 0.0f, 0.0f), c.corners), c.overlaps) << c.name;
  }
}

// Convex pairs are measured to their surfaces, not to their centres: a sphere reaching a box's
// face from outside overlaps it.
TEST(Overlap, ConvexShapesOverlapUpToTheirSurfaces) {
  struct ConvexCase {
    const char* name;
    float sphereRadius;  // 0: a unit box instead of a sphere
    btVector3 at;        // against the box [-1, 1]^3 at the origin
    bool overlaps;
  };
  // Off an edge the distance counts from (1, 1): a centre at 1.6 is 0.85 away and overlaps, one at
  // 1.8 is 1.13 away and does not. The boxes meet when their centres are 2 apart.
  const ConvexCase cases[] = {
      {"sphere centre above the face, within reach", 1.0f, {0.0f, 1.9f, 0.0f}, true},
      {"sphere centre above the face, out of reach", 1.0f, {0.0f, 2.1f, 0.0f}, false},
      {"sphere centre inside", 1.0f, {0.0f, 0.5f, 0.0f}, true},
      {"sphere off an edge, within reach", 1.0f, {1.6f, 1.6f, 0.0f}, true},
      {"sphere off an edge, out of reach", 1.0f, {1.8f, 1.8f, 0.0f}, false},
      {"box beside, touching", 0.0f, {1.99f, 0.0f, 0.0f}, true},
      {"box beside, apart", 0.0f, {2.05f, 0.0f, 0.0f}, false},
  };
  const btBoxShape box(btVector3(1.0f, 1.0f, 1.0f));
  for (const ConvexCase& c : cases) {
    btTransform place = btTransform::getIdentity();
    place.setOrigin(c.at);
    // Built for box rows too, with a stand-by radius of 1, although those rows never use it.
    const btSphereShape sphere(c.sphereRadius > 0.0f ? c.sphereRadius : 1.0f);
    // The cast gives both branches a common base type, so the reference binds to the existing
    // shape without a copy.
    const btCollisionShape& other = c.sphereRadius > 0.0f ? static_cast<const btCollisionShape&>(sphere) : box;
    EXPECT_EQ(shapesOverlap(box, btTransform::getIdentity(), other, place), c.overlaps) << c.name;
    // Which shape comes first must not matter to the answer.
    EXPECT_EQ(shapesOverlap(other, place, box, btTransform::getIdentity()), c.overlaps) << c.name << ", swapped";
  }
}

// A trigger resting on a triangle-mesh floor is inside it; lifted clear, it leaves.
TEST(Overlap, TriggerOnAMeshFloorStaysUntilLiftedClear) {
  for (const bool sphere : {false, true}) {
    World world;
    auto floor = std::make_shared<TriangleMesh>();
    floor->vertices = {{-50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, 50.0f}, {-50.0f, 0.0f, 50.0f}};
    floor->indices = {0, 1, 2, 0, 2, 3};
    Shape& ground = world.createStaticShape({MeshGeometry{floor}, {}});
    BodyDesc desc;
    // A kinematic probe stays at the height it is given, where a dynamic one would fall.
    desc.kinematic = true;
    // The lower side starts at y = -0.05, just through the floor, and the later move to 0.55 puts
    // it at 0.05 above. The spot lies away from the floor's rim and from the diagonal between its
    // two triangles.
    desc.pose.position = {3.0f, 0.45f, 7.0f};
    Body& probe = world.createBody(desc);
    const Geometry shape = sphere ? Geometry{SphereGeometry{0.5f}} : Geometry{BoxGeometry{glm::vec3(0.5f)}};
    Shape& sensor = probe.addShape({shape, {}, true});
    std::string phases;
    for (int i = 0; i < 6; ++i) {
      // The move takes effect in the step that follows, so the exit belongs to the fourth step and
      // the last two report nothing.
      if (i == 3) probe.moveTo({{3.0f, 0.55f, 7.0f}});
      world.step(testing::kStep);
      for (const ContactEvent& e : world.events()) {
        if (e.first == &ground && e.second == &sensor) phases += "ESX"[static_cast<int>(e.phase)];
      }
    }
    EXPECT_EQ(phases, "ESSX") << (sphere ? "sphere" : "box");
  }
}

}  // namespace
}  // namespace physics::sim
