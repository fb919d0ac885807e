/*
 * Sets off the explosion template in a headless world and follows the resulting blast to its end.
 * The template's object is removed after 0.3 s, while the particles and sound belong to separate
 * objects that live on, so the tests look those up by name. One test steps through the blast in
 * time order, each check relying on the time run before it. The other overlaps many blasts and
 * compares object counts before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "content/cars/Munitions.h"
#include "garage-cars/GarageCarsWorld.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/MeshRenderer.h"
#include "race/effects/Explosion.h"
#include "race/effects/Particles.h"

namespace {

using garagecarstest::kFrame;
using garagecarstest::World;
using raceeffects::Explosion;
using raceeffects::Particles;

// Creates the explosion as a missile does: at the point of contact, removed 0.3 s later.
engine::SceneObject& explodeAt(World& world, glm::vec3 at) {
  engine::SceneObject& made = world.engine.instantiate(*kit::TemplateLibrary::find(garagecars::explosionTemplate), at,
                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  world.engine.destroy(made, 0.3f);
  return made;
}

// An empty pool yields 0, so a lower bound on this distance also fails when no particle is alive.
float farthestFrom(glm::vec3 at, const Particles& pool) {
  float farthest = 0.0f;
  for (const glm::vec3& p : pool.alivePositions()) farthest = std::max(farthest, glm::distance(p, at));
  return farthest;
}

// Flash, fire, debris and smoke in the order the blast makes them.
TEST(Explosion, TheBlastFlashesBurnsThrowsDebrisAndLeavesSmokeThatOutlivesTheExplosionThenClears) {
  World world;
  const std::size_t before = world.engine.objects(true).size();
  const glm::vec3 at{10.0f, 2.0f, -5.0f};
  explodeAt(world, at);
  world.engine.step(kFrame);

  engine::SceneObject* blast = world.engine.find(Explosion::blastName);
  ASSERT_NE(blast, nullptr) << "creating the explosion showed no blast";
  // These pointers, like fireBall below, belong to the blast and must not be read once it has been
  // removed at the end.
  const std::vector<Particles*> pools = blast->getComponents<Particles>();
  ASSERT_EQ(pools.size(), 4u);
  for (const Particles* pool : pools) EXPECT_GT(pool->aliveCount(), 0);
  // The pools' pieces are the blast's children in the pools' order: the flash's one, then the fire's.
  const engine::Transform* fireBall = blast->transform().child(1);
  const float fireStart = fireBall->localScale().x;
  // Size and alpha are read after a single frame and serve as the baselines for the swelling and
  // fading checks.
  const float fireAlpha =
      fireBall->sceneObject().getComponent<engine::MeshRenderer>()->propertyBlock().getColor(engine::Material::colorProperty).a;
  const engine::SceneObject* bang = world.engine.find("One-shot sound");
  ASSERT_NE(bang, nullptr) << "the blast was silent";
  EXPECT_EQ(bang->getComponent<engine::AudioSource>()->clip()->name(), Explosion::soundClip);
  EXPECT_LT(bang->transform().position().y - at.y, 1e-3f);

  // Twice the 0.3 s delay, so the explosion's own object is gone while its blast is still running.
  world.run(0.6f);
  EXPECT_EQ(world.engine.find(garagecars::explosionTemplate + std::string("(Clone)")), nullptr);
  EXPECT_EQ(pools[0]->aliveCount(), 0) << "the flash is a moment";
  EXPECT_GT(pools[1]->aliveCount(), 0) << "the fire burns on after the explosion's object has gone";
  EXPECT_GT(farthestFrom(at, *pools[2]), 3.0f) << "debris is thrown out";
  EXPECT_GT(fireBall->localScale().x, 2.0f * fireStart) << "the fireball swells";
  const engine::MeshRenderer* fireLook = fireBall->sceneObject().getComponent<engine::MeshRenderer>();
  ASSERT_NE(fireLook, nullptr);
  EXPECT_LT(fireLook->propertyBlock().getColor(engine::Material::colorProperty).a, 0.5f * fireAlpha) << "and fades";

  world.run(1.2f);
  EXPECT_EQ(pools[1]->aliveCount(), 0) << "the fire is out";
  ASSERT_GT(pools[3]->aliveCount(), 0) << "the smoke lingers";
  for (const glm::vec3& puff : pools[3]->alivePositions()) EXPECT_GT(puff.y, at.y) << "smoke rises";

  // The 1.8 s is the 0.6 s and 1.2 s already run, so this ends about 0.2 s past the blast's life.
  world.run(Explosion::lifeSeconds() - 1.8f + 0.2f);
  EXPECT_EQ(world.engine.find(Explosion::blastName), nullptr);
  EXPECT_EQ(world.engine.objects(true).size(), before) << "the blast left objects behind";
}

TEST(Explosion, ManyExplosionsInARowLeaveNothingBehind) {
  World world;
  const std::size_t before = world.engine.objects(true).size();
  for (int i = 0; i < 40; ++i) {
    // Spreads the blasts over a grid seven wide at 4 m spacing; the last, i = 39, lands at x = 16,
    // z = 20.
    explodeAt(world, {static_cast<float>(i % 7) * 4.0f, 1.0f, static_cast<float>(i / 7) * 4.0f});
    world.run(0.1f);
  }
  // Must be counted before the long run below, while blasts from the 4 s of launches are still
  // alive.
  EXPECT_GT(world.engine.objects(true).size(), before + 40) << "the blasts overlap";
  world.run(Explosion::lifeSeconds() + 0.5f);
  EXPECT_EQ(world.engine.objects(true).size(), before);
}

}  // namespace
