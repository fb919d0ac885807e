// A garage car crashing into a wall of a city race's track: a hard crash dents the body that
// is drawn and reshapes its mesh collider; a soft touch leaves the body as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "CityRaceWorld.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "race/scenery/Deform.h"

namespace cityracetest {
namespace {

using engine::SceneObject;
using engine::Transform;

constexpr const char* crashedCar = "Jeep";

struct Crash {
  const char* name;
  float speed;     // m/s, straight at the wall
  float startGap;  // metres from the body's nose to the wall
  bool dents;
};

// The hardest knock the car's body took from a wall, as its dents hear of them.
class Knocks final : public engine::Behaviour {
 public:
  float hardest = 0.0f;
  void onCollisionEnter(const engine::Collision& collision) override {
    if (collision.sceneObject == nullptr || collision.sceneObject->layer() != kit::KitLayers::walls) return;
    hardest = std::max(hardest, glm::length(collision.impulse));
  }
};

const std::vector<glm::vec3>& bodyVertices(const SceneObject& car) {
  return car.transform().find("Body")->sceneObject().getComponent<engine::MeshFilter>()->sharedMesh()->vertices();
}

// How far the body's vertices moved from the car's template, at most.
float deepestDent(const SceneObject& car) {
  const std::vector<glm::vec3>& before = bodyVertices(*kit::TemplateLibrary::find(crashedCar));
  const std::vector<glm::vec3>& after = bodyVertices(car);
  EXPECT_EQ(before.size(), after.size());
  float deepest = 0.0f;
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) deepest = std::max(deepest, glm::distance(before[i], after[i]));
  return deepest;
}

// A driverless car beside the player's on the grid, its body's nose the gap away from the track's
// wall to the right and rolling straight at it.
SceneObject& launchAtTheWall(CityRaceWorld& world, const Crash& crash) {
  const Transform& player = world.playerCar()->transform();
  const Transform& original = kit::TemplateLibrary::find(crashedCar)->transform();
  const Transform& body = *original.find("Body");
  const float nose = body.localPosition().z + 0.5f * body.sceneObject().getComponent<physics::BoxCollider>()->size.z;
  glm::vec3 across = player.right();
  across.y = 0.0f;
  across = glm::normalize(across);
  const glm::vec3 from = player.position() + glm::vec3(0.0f, body.localPosition().y, 0.0f);
  const auto wall = physics::Physics::raycast(from, across, 60.0f, kit::KitLayers::bit(kit::KitLayers::walls),
                                              physics::QueryTriggers::Ignore);
  if (!wall) throw std::logic_error("no wall to the right of the grid");
  const glm::vec3 at = wall->point - across * (nose + crash.startGap) + glm::vec3(0.0f, 0.3f - body.localPosition().y, 0.0f);
  SceneObject& car = world.engine.instantiate(original.sceneObject(), at, glm::quatLookAt(-across, glm::vec3(0.0f, 1.0f, 0.0f)));
  car.getComponent<kit::InputDriver>()->setEnabled(false);
  car.transform().find("Body")->sceneObject().addComponent<Knocks>();
  car.getComponent<physics::Rigidbody>()->setVelocity(across * crash.speed);
  return car;
}

class CrashDentsTest : public ::testing::TestWithParam<Crash> {};

TEST_P(CrashDentsTest, OnlyAHardCrashDentsTheDrawnBody) {
  const Crash crash = GetParam();
  CityRaceWorld world("GamePlay");
  world.run(1.0f);
  SceneObject& car = launchAtTheWall(world, crash);
  world.run(2.0f);

  const SceneObject& shell = car.transform().find("Body")->sceneObject();
  const auto* dented = shell.getComponent<engine::MeshFilter>();
  const auto* collider = shell.getComponent<physics::MeshCollider>();
  const auto* drawn = car.transform().find("Look/Paint")->sceneObject().getComponent<engine::MeshFilter>();
  ASSERT_TRUE(dented && collider && drawn);
  EXPECT_EQ(drawn->sharedMesh(), dented->sharedMesh()) << "the drawn paint shows the shell's own mesh";
  EXPECT_LT(glm::length(car.getComponent<physics::Rigidbody>()->velocity()), 3.0f) << "it reached the wall";
  const float deepest = deepestDent(car);
  const float hardest = shell.getComponent<Knocks>()->hardest;
  const float minDamage = shell.getComponent<race::Deform>()->minDamage;
  if (crash.dents) {
    EXPECT_GT(hardest, minDamage);
    EXPECT_GT(deepest, 0.05f);
    EXPECT_EQ(collider->sharedMesh.mesh(), dented->sharedMesh().get()) << "the collider takes the dented mesh";
  } else {
    EXPECT_GT(hardest, 0.0f) << "it touched the wall";
    EXPECT_LE(hardest, minDamage);
    EXPECT_EQ(deepest, 0.0f);
    EXPECT_NE(collider->sharedMesh.mesh(), dented->sharedMesh().get()) << "the collider kept the template's mesh";
  }
}

INSTANTIATE_TEST_SUITE_P(HardAndSoft, CrashDentsTest, ::testing::Values(Crash{"Crash", 16.0f, 1.0f, true}, Crash{"Touch", 1.0f, 0.05f, false}),
                         [](const ::testing::TestParamInfo<Crash>& knock) { return knock.param.name; });

}  // namespace
}  // namespace cityracetest
