/*
 * Checks how collisions push mesh vertices and that the damage stays with the object that was hit.
 * One test uses a real fall through the physics step. The fixture tests deliver made-up collisions
 * straight to a panel, so impulse and contact point are exact and the vertex positions can be
 * worked out by hand. In both, the mesh shared with other objects must keep its vertices while the
 * collider follows the object's own dented copy.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "race/scenery/Deform.h"
#include "tests/race/scenery/SceneryScene.h"

namespace {

using scenerytest::SceneryScene;

// A real knock: a dented box dropped onto the ground, beside a second object sharing its mesh.
TEST(Deform, AHardLandingDentsOnlyItsOwnMeshAndTheColliderTakesTheDentedMesh) {
  SceneryScene scene;
  scene.engine.createObject("Ground").addComponent<physics::BoxCollider>().size = {20.0f, 1.0f, 20.0f};
  const engine::MeshPtr shared = engine::meshes::box();
  // A copy taken before the fall. Comparing with the shared mesh alone could not show whether that
  // mesh itself had been changed.
  const std::vector<glm::vec3> original = shared->vertices();

  engine::SceneObject& crate = scene.engine.createObject("Crate");
  crate.transform().setPosition({0.0f, 3.0f, 0.0f});
  crate.addComponent<engine::MeshFilter>().setSharedMesh(shared);
  auto& collider = crate.addComponent<physics::MeshCollider>();
  collider.sharedMesh = shared;
  collider.convex = true;
  crate.addComponent<physics::Rigidbody>().setMass(10.0f);
  auto& deform = crate.addComponent<race::Deform>();
  deform.deformRadius = 0.5f;
  scene.engine.createObject("Twin").addComponent<engine::MeshFilter>().setSharedMesh(shared);

  scene.seconds(1.5f);
  const engine::Mesh* own = crate.getComponent<engine::MeshFilter>()->sharedMesh().get();
  ASSERT_NE(own, shared.get());
  EXPECT_NE(own->vertices(), original) << "the landing dented the crate";
  EXPECT_EQ(shared->vertices(), original) << "the shared mesh and its other users stay whole";
  EXPECT_EQ(collider.sharedMesh.mesh(), own);
  EXPECT_EQ(deform.startingVerticies, original);
  for (std::size_t i = 0; i < original.size(); ++i) {
    // Start minus current position, so a positive part means the vertex moved to a lower
    // coordinate. No axis may show a negative part.
    const glm::vec3 push = original[i] - own->vertices()[i];
    EXPECT_TRUE(push.x >= 0.0f && push.y >= 0.0f && push.z >= 0.0f) << "vertex " << i << " moved to higher coordinates";
  }
}

// A panel at x = 10 with one vertex near the knocks (0.05, 0, 0 in its own space) and two far ones.
class DeformKnockTest : public ::testing::Test {
 protected:
  // The single frame comes last so that the components first run with mesh, collider mesh and
  // sound in place. The vertex() helper reads the component's own vertex list and relies on this.
  void SetUp() override {
    auto mesh = std::make_shared<engine::Mesh>("Panel");
    mesh->setVertices({{0.05f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}});
    mesh->setTriangles({0, 1, 2});
    shared = mesh;
    panel.transform().setPosition({10.0f, 0.0f, 0.0f});
    panel.addComponent<engine::MeshFilter>().setSharedMesh(shared);
    collider.sharedMesh = shared;
    deform.collisionSounds = {std::make_shared<engine::AudioClip>("Crunch", 1.0f)};
    scene.frames(1);
  }

  // A collision with one contact point given in the panel's own space.
  void knock(float impulse, glm::vec3 localPoint) {
    // Contacts are given in world space, so the local point is transformed first: (0.1, 0, 0)
    // becomes (10.1, 0, 0) for the panel at x = 10. Placing the panel away from the origin makes a
    // mix-up of the two spaces show.
    engine::Collision collision;
    collision.impulse = {0.0f, impulse, 0.0f};
    collision.contacts.push_back({panel.transform().transformPoint(localPoint), {0.0f, 1.0f, 0.0f}, 0.0f});
    engine::deliverCollisionEnter(panel, collision);
  }

  glm::vec3 vertex(std::size_t i) const { return deform.meshVerticies[i]; }
  bool colliderHasOwnMesh() const { return collider.sharedMesh.mesh() != shared.get(); }
  // Counts the audio sources in the scene. No frame runs between the knocks of a test, so each
  // audible knock adds one to the number.
  int sounds() { return static_cast<int>(scene.engine.findObjectsOfType<engine::AudioSource>().size()); }

  SceneryScene scene;
  engine::MeshPtr shared;
  engine::SceneObject& panel = scene.engine.createObject("Panel");
  physics::MeshCollider& collider = panel.addComponent<physics::MeshCollider>();
  race::Deform& deform = panel.addComponent<race::Deform>();
};

// An impulse of 1 is turned away before vertices, collider or sound are touched, while the impulse
// of 2 in the tests below gets through.
TEST_F(DeformKnockTest, AKnockNoHarderThanMinDamageChangesNothingAndIsSilent) {
  knock(1.0f, {0.1f, 0.0f, 0.0f});
  EXPECT_EQ(vertex(0), glm::vec3(0.05f, 0.0f, 0.0f));
  EXPECT_FALSE(colliderHasOwnMesh());
  EXPECT_EQ(sounds(), 0);
}

TEST_F(DeformKnockTest, VerticesMoveTowardsLowerCoordinatesUntilMaxDeformFromTheirStart) {
  // d = 0.05, f = 0.75: pushed by 0.075; then d = 0.125, f = 0.375: by 0.0375, now 0.1125 from
  // its start; a third knock leaves it there.
  const float expectedX[] = {-0.025f, -0.0625f, -0.0625f};
  // The first push is the contact's x times f, 0.1 * 0.75 = 0.075, which takes 0.05 to -0.025. The
  // values of f fall on a line that reaches zero at d = 0.2. At the third knock d is 0.1625, still
  // inside that radius, so it is the limit on total movement that holds the vertex. The limit is
  // tested before a push, which is how the vertex can end up beyond it.
  for (float x : expectedX) {
    knock(2.0f, {0.1f, 0.0f, 0.0f});
    EXPECT_NEAR(vertex(0).x, x, 1e-5f);
    EXPECT_EQ(vertex(0).y, 0.0f);
  }
  EXPECT_EQ(vertex(1), glm::vec3(1.0f, 0.0f, 0.0f)) << "outside the radius";
  const engine::Mesh& own = *panel.getComponent<engine::MeshFilter>()->sharedMesh();
  EXPECT_EQ(own.vertices(), deform.meshVerticies);
  EXPECT_EQ(collider.sharedMesh.mesh(), &own);
  EXPECT_EQ(shared->vertices()[0], glm::vec3(0.05f, 0.0f, 0.0f));
  EXPECT_EQ(sounds(), 3);
}

// The near vertex is about 0.12 from this contact, within reach, so it is the negative coordinates
// and not the distance that leave it in place. Sound and mesh assignment happen regardless.
TEST_F(DeformKnockTest, AContactAtNegativeCoordinatesMovesNothingButStillReassignsTheMesh) {
  knock(5.0f, {-0.05f, -0.05f, -0.05f});
  EXPECT_EQ(vertex(0), glm::vec3(0.05f, 0.0f, 0.0f));
  EXPECT_TRUE(colliderHasOwnMesh());
  EXPECT_EQ(sounds(), 1);
}

TEST_F(DeformKnockTest, DamageMultiplierScalesThePush) {
  deform.damageMultiplier = 2.0f;
  knock(2.0f, {0.1f, 0.0f, 0.0f});
  // The plain push of 0.075 is doubled to 0.15, giving x = -0.1. A single push may thus carry the
  // vertex farther than the 0.1125 at which repeated knocks stopped.
  EXPECT_NEAR(vertex(0).x, 0.05f - 0.15f, 1e-5f);
}

}  // namespace
