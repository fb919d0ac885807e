/*
 * Drops or turns a real kit car and checks how the steadier attached to it reacts. The helper adds
 * the steadier to the car's template, so the instantiated car carries its own copy, which the
 * tests then look up by name. Results are read from outside: the constraints on the car's body,
 * the enabled state of the trigger box and the number of logged landings. The hold is measured by
 * counting frames, so the expected numbers depend on the 60 frames per second step.
 */
#include <cmath>

#include "HudFixture.h"
#include "platform/engine/Log.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "race/hud/ResetCarRotationController.h"

namespace {

using race::ResetCarRotationController;

// The player's car with the steadier on a trigger box below its root, reaching under the wheels.
class LandingTest : public hudtest::HudFixture {
 protected:
  kit::CarController& carWithSteadier(glm::vec3 position) {
    kit::CarController& car = playerCar(position, [this](engine::SceneObject& shape) {
      engine::SceneObject& feet = engine_->createObject("Steadier", &shape.transform());
      auto& box = feet.addComponent<physics::BoxCollider>();
      box.isTrigger = true;
      box.center = {0.0f, -0.3f, 0.0f};
      box.size = {1.6f, 0.4f, 3.6f};
      feet.addComponent<ResetCarRotationController>();
    });
    // The object made in the callback belongs to the template, so the pointer has to come from the
    // instantiated car.
    steadier_ = car.transform().find("Steadier")->sceneObject().getComponent<ResetCarRotationController>();
    return car;
  }

  // Counts the log lines whose whole text is "Collider"; each comparison adds 1 or 0 to the sum.
  std::size_t landings() const {
    std::size_t lines = 0;
    for (const engine::LogEntry& entry : engine_->log().capture().entries()) lines += entry.text == "Collider";
    return lines;
  }

  // Asks for exact equality, so a body with a further frozen axis does not count as held.
  static bool heldSideways(const physics::Rigidbody& body) {
    return body.constraints() == (physics::kFreezePositionX | physics::kFreezePositionY);
  }

  ResetCarRotationController* steadier_ = nullptr;
};

TEST_F(LandingTest, ALandingOnGroundHoldsTheCarForAFifthOfASecondOnce) {
  ground(kit::KitLayers::road, ResetCarRotationController::groundTag);
  kit::CarController& car = carWithSteadier({0.0f, 1.5f, 0.0f});
  physics::Rigidbody& body = *car.rigidbody();

  // The 120 frames cover two seconds, enough for the fall, the hold and its release.
  int heldFrames = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    heldFrames += heldSideways(body);
  }
  EXPECT_EQ(landings(), 1u);
  EXPECT_NEAR(heldFrames, 12, 1) << "0.2 s at 60 frames per second";
  EXPECT_EQ(body.constraints(), physics::Constraints{});
  EXPECT_FALSE(steadier_->getComponent<physics::BoxCollider>()->enabled()) << "it acts once";

  // Lifting the car back to its starting height makes it fall again, with the trigger box already
  // switched off.
  car.transform().setPosition({0.0f, 1.5f, 0.0f});  // a second landing in the same run
  for (int i = 0; i < 120; ++i) {
    frames(1);
    EXPECT_FALSE(heldSideways(body));
  }
  EXPECT_EQ(landings(), 1u);
}

TEST_F(LandingTest, OtherGroundAndAPauseDoNotReleaseEarly) {
  ground(kit::KitLayers::road);  // untagged: nothing happens
  kit::CarController& car = carWithSteadier({0.0f, 1.5f, 0.0f});
  frames(120);
  EXPECT_EQ(landings(), 0u);
  EXPECT_TRUE(steadier_->getComponent<physics::BoxCollider>()->enabled());

  // The tagged collider is passed to the handler by hand, which starts a hold without needing a
  // second fall.
  engine::Collider& tagged = *engine_->createObject("Tagged").addComponent<physics::BoxCollider>().getComponent<engine::Collider>();
  tagged.sceneObject().setTag(ResetCarRotationController::groundTag);
  steadier_->onTriggerEnter(tagged);
  engine_->time().setTimeScale(0.0f);
  // A full second of frames passes at time scale 0, five times the length of the hold, and must
  // not use any of it up.
  frames(60);
  EXPECT_TRUE(heldSideways(*car.rigidbody())) << "the hold waits in game time";
  engine_->time().setTimeScale(1.0f);
  // Thirteen frames are about 0.217 s, just past the 0.2 s hold.
  frames(13);
  EXPECT_FALSE(heldSideways(*car.rigidbody()));
}

// Each case rolls the steadier relative to the car and checks whether one frame clears the flag.
// Rolls of 0, 4 and -4 degrees clear it, 30 degrees does not, and the car itself is turned upright
// in all four.
TEST_F(LandingTest, AFlippedCarIsTurnedUprightUntilTheSteadierRollsWithinTolerance) {
  const struct {
    float steadierRoll;
    bool clears;
  } cases[] = {{0.0f, true}, {4.0f, true}, {-4.0f, true}, {30.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steadierRoll);
    freshEngine();
    kit::CarController& car = carWithSteadier({0.0f, 5.0f, 0.0f});
    // With no ground in the fresh engine and gravity off, nothing but the steadier should turn the
    // car.
    car.rigidbody()->setUseGravity(false);
    steadier_->transform().setLocalEulerAngles({0.0f, 0.0f, c.steadierRoll});
    car.transform().setRotation(glm::angleAxis(glm::radians(150.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    steadier_->isCarFlipped = true;
    frames(1);
    EXPECT_EQ(steadier_->isCarFlipped, !c.clears);
    // Upright, facing the world's forward, turned about it by the frame's share of `smooth`.
    const glm::quat expected = glm::angleAxis(glm::radians(10.0f * hudtest::frame), glm::vec3(0.0f, 0.0f, 1.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value. The expected
    // turn is 10 / 60, about 0.17 degrees, and the bound accepts a difference of up to about 1.6
    // degrees.
    EXPECT_GT(std::abs(glm::dot(car.transform().rotation(), expected)), 0.9999f);
  }
}

}  // namespace
