// The effects on a real kit car on real physics: smoke only while the tyres slip, sparks only from
// a hard blow, a shadow on the ground under the car that fades as the car rises.
#include <algorithm>
#include <set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/engine/media/MeshPrimitives.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "race/effects/BlobShadow.h"
#include "race/effects/CarEffects.h"
#include "race/effects/ContactSparks.h"
#include "race/effects/FlameFlicker.h"
#include "race/effects/TyreSmoke.h"
#include "tests/race/hud/HudFixture.h"

namespace {

using raceeffects::BlobShadow;
using raceeffects::ContactSparks;
using raceeffects::TyreSmoke;

// The fixture supplies the engine, the physics world and the race that playerCar registers its car
// with; the two accessors read live particle pools, so a count changes with each frame that is
// run.
class CarEffectsTest : public hudtest::HudFixture {
 protected:
  // A car on the road, dressed as the race dresses its cars.
  kit::CarController& dressedCar(glm::vec3 at = {0.0f, 0.3f, 0.0f}) {
    // The ground comes first, so that the car has something to land on from its first physics
    // step.
    ground(kit::KitLayers::road);
    kit::CarController& car = playerCar(at);
    // The effects reach the car through this separate object, not through the car's template. The
    // two frames after it give the component time to dress the car before a test asks for its
    // effects.
    engine_->createObject("CarEffects").addComponent<raceeffects::CarEffects>();
    frames(2);
    return car;
  }
  // Both accessors dereference the component unchecked, so they may be called only on a car that
  // has already been dressed, as dressedCar returns it.
  const raceeffects::Particles& smokeOf(kit::CarController& car) { return *car.getComponent<TyreSmoke>()->puffs(); }
  const raceeffects::Particles& sparksOf(kit::CarController& car) { return *car.getComponent<ContactSparks>()->sparks(); }
};

TEST_F(CarEffectsTest, EveryCarOfTheRaceIsDressedOnceAndItsNitrousFlameFlickersBetweenItsColourAndWhiteHot) {
  const engine::Color flame{0.35f, 0.6f, 1.0f, 0.8f};
  ground(kit::KitLayers::road);
  // The flame has to be part of the template: it is then already on the car when the effects look
  // for something to make flicker.
  kit::CarController& car = playerCar({0.0f, 0.3f, 0.0f}, [&](engine::SceneObject& shape) {
    kit::meshChild(*engine_, shape.transform(), "NosFlame", engine::meshes::box(), kit::plainMaterial("Flame", flame));
  });
  engine_->createObject("CarEffects").addComponent<raceeffects::CarEffects>();
  frames(5);
  // Five frames have passed, so a component that dressed the same car again on a later frame would
  // show up here as a count above one.
  EXPECT_EQ(car.sceneObject().getComponents<TyreSmoke>().size(), 1u);
  EXPECT_EQ(car.sceneObject().getComponents<ContactSparks>().size(), 1u);
  EXPECT_EQ(car.sceneObject().getComponents<BlobShadow>().size(), 1u);

  const engine::SceneObject& nos = car.transform().find("NosFlame")->sceneObject();
  ASSERT_EQ(nos.getComponents<raceeffects::FlameFlicker>().size(), 1u);
  const engine::Color hot = nos.getComponent<raceeffects::FlameFlicker>()->hot;
  // A set keeps one entry for each distinct red value, so its size tells how many different shades
  // the flame took.
  std::set<float> reds;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    const engine::Color now = *nos.getComponent<engine::MeshRenderer>()->resolvedColor(engine::Material::colorProperty);
    for (int ch = 0; ch < 4; ++ch) {
      // Either end may be the larger one in a given channel, so the bounds are sorted channel by
      // channel; the small margin absorbs float rounding.
      EXPECT_GE(now[ch], std::min(flame[ch], hot[ch]) - 1e-5f);
      EXPECT_LE(now[ch], std::max(flame[ch], hot[ch]) + 1e-5f);
    }
    reds.insert(now.r);
  }
  // A flame that merely switched between two colours would leave 2 entries here and fail, although
  // it stays within the bounds above.
  EXPECT_GT(reds.size(), 10u) << "the flame does not flicker";
}

TEST_F(CarEffectsTest, TyresThatGripMakeNoSmokeThoughTheCarDrivesAndTurns) {
  kit::CarController& car = dressedCar();
  frames(60);
  EXPECT_EQ(smokeOf(car).aliveCount(), 0) << "at rest";
  // Gentle throttle and a little steering: the tyres keep their grip.
  for (int i = 0; i < 120; ++i) {
    // The arguments are steering, throttle and hand brake, in that order.
    car.updateControls(0.2f, 0.5f, false);
    frames(1);
    // Checking the slip on each frame proves that the missing smoke below comes from grip. If the
    // car slid, the test stops here and does not blame the smoke.
    ASSERT_LE(car.largestSlip(), car.getComponent<TyreSmoke>()->minSlip) << "the car slid at frame " << i;
  }
  EXPECT_GT(car.speedKmh(), 10.0f);
  EXPECT_EQ(smokeOf(car).aliveCount(), 0);
}

TEST_F(CarEffectsTest, ASlideSmokesAtTheWheelsAndTheSmokeClearsOnceTheTyresGripAgain) {
  kit::CarController& car = dressedCar();
  driveTo(car, 70.0f);
  int most = 0;
  for (int i = 0; i < 60; ++i) {
    car.updateControls(1.0f, 0.0f, true);
    frames(1);
    // Puffs die while new ones are born, so the peak over the slide is kept rather than the count
    // on the last frame.
    most = std::max(most, smokeOf(car).aliveCount());
  }
  ASSERT_GT(most, 4) << "no smoke from a hand-brake slide";
  // The puffs rise from the road round the car, not from somewhere else of the world.
  for (const glm::vec3& puff : smokeOf(car).alivePositions()) {
    // Height is left out of the distance. At 70 km/h the car covers about 19 m in the one second
    // of sliding, so even the first puffs should lie within 25 m of where it ends.
    EXPECT_LT(glm::distance(glm::vec2(puff.x, puff.z), glm::vec2(car.transform().position().x, car.transform().position().z)), 25.0f);
    EXPECT_GT(puff.y, -0.1f);
    EXPECT_LT(puff.y, 3.0f);
  }
  // Brake released, wheels straight, the car rolls on: no new puffs and the old ones die.
  car.updateControls(0.0f, 0.0f, false);
  // The wait has to outlast both the remaining slide and the life of the last puff born in it.
  run(3.0f);
  ASSERT_LE(car.largestSlip(), car.getComponent<TyreSmoke>()->minSlip);
  EXPECT_EQ(smokeOf(car).aliveCount(), 0);
}

TEST_F(CarEffectsTest, SparksFlyFromAHardBlowAgainstAWallAndNotFromSettlingOnTheRoad) {
  // The car starts at 0.6, twice the usual height, so that it really drops onto its wheels before
  // the first check.
  kit::CarController& car = dressedCar({0.0f, 0.6f, 0.0f});
  frames(60);
  EXPECT_EQ(sparksOf(car).aliveCount(), 0) << "landing on the road from a few centimetres";

  engine::SceneObject& wall = engine_->createObject("Wall");
  wall.setLayer(kit::KitLayers::walls);
  // The box is centred at z = 30 and is 1 deep, so the face towards the car is at 29.5, the value
  // the sparks are compared with below.
  wall.transform().setPosition({0.0f, 1.0f, 30.0f});
  wall.addComponent<physics::BoxCollider>().size = {20.0f, 2.0f, 1.0f};
  int most = 0;
  // The loop ends on the first frame with sparks, while they are still close to the point of
  // contact, or gives up after 600 frames, which is ten seconds.
  for (int i = 0; i < 60 * 10 && most == 0; ++i) {
    car.updateControls(0.0f, 1.0f, false);
    frames(1);
    most = std::max(most, sparksOf(car).aliveCount());
  }
  ASSERT_GT(most, 0) << "no sparks from driving into the wall";
  EXPECT_GT(car.transform().position().z, 20.0f) << "sparks before the car reached the wall";
  for (const glm::vec3& spark : sparksOf(car).alivePositions()) EXPECT_NEAR(spark.z, 29.5f, 3.0f);
}

TEST(ContactSparksFor, NoneBelowTheClosingSpeedThenMoreTheHarderTheBlowUpToACap) {
  // sparksFor needs no engine or car, so a bare component with its default settings is enough.
  ContactSparks sparks;
  EXPECT_EQ(sparks.sparksFor(0.0f), 0);
  EXPECT_EQ(sparks.sparksFor(sparks.minSpeed - 0.01f), 0);
  EXPECT_GT(sparks.sparksFor(sparks.minSpeed), 0);
  EXPECT_GT(sparks.sparksFor(12.0f), sparks.sparksFor(sparks.minSpeed));
  // Equal counts at 200 and 400 show that the cap has been reached; the next check shows that one
  // blow at the cap still fits in the pool.
  EXPECT_EQ(sparks.sparksFor(200.0f), sparks.sparksFor(400.0f)) << "a pile-up empties no pool";
  EXPECT_LE(sparks.sparksFor(400.0f), ContactSparks::poolSize);
}

TEST_F(CarEffectsTest, TheShadowLiesOnTheGroundUnderTheCarAndFadesAsTheCarRises) {
  kit::CarController& car = dressedCar();
  frames(60);
  const BlobShadow& shadow = *car.getComponent<BlobShadow>();
  engine::SceneObject* patch = shadow.patch();
  ASSERT_NE(patch, nullptr);
  ASSERT_TRUE(patch->activeSelf());
  const glm::vec3 at = patch->transform().position();
  EXPECT_NEAR(at.x, car.transform().position().x, 0.05f);
  EXPECT_NEAR(at.z, car.transform().position().z, 0.05f);
  // The road surface is at height 0, so the height of the patch is the lift itself.
  EXPECT_NEAR(at.y, shadow.lift, 0.01f) << "on the road, just above it";
  // Longer than wide, as the car is.
  EXPECT_GT(patch->transform().localScale().z, patch->transform().localScale().x);

  // Table: the patch pales with height and is gone past the fade height.
  const struct {
    // Alpha falls in a straight line: half the fade height leaves half the darkness, the full fade
    // height leaves 0, and the 20 m row shows that it does not go negative beyond that.
    float height;
    float alpha;
  } heights[] = {{0.0f, shadow.darkness}, {shadow.fadeHeight * 0.5f, shadow.darkness * 0.5f}, {shadow.fadeHeight, 0.0f}, {20.0f, 0.0f}};
  for (const auto& h : heights) EXPECT_FLOAT_EQ(shadow.alphaAt(h.height), h.alpha) << h.height;

  // Lifted high over the road and held there: no patch.
  auto* body = car.getComponent<physics::Rigidbody>();
  // A kinematic body is not pulled down by gravity, so the car stays at 6 m while the frames run;
  // movePosition takes effect in a physics step, not at once.
  body->setKinematic(true);
  body->movePosition({0.0f, 6.0f, 0.0f});
  frames(3);
  ASSERT_GT(car.transform().position().y, 5.0f);
  // The patch is switched off and not destroyed, which is why the pointer taken earlier can still
  // be read.
  EXPECT_FALSE(patch->activeSelf());
}

}  // namespace
