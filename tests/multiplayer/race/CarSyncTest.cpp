// The networked car's smoothing and extrapolation on a real car in a physics world.
#include <gtest/gtest.h>

#include "content/kit-race/KitCarTemplates.h"
#include "multiplayer/car/CarExtrapolation.h"
#include "multiplayer/car/MultiplayerCarController.h"
#include "platform/engine/Engine.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/CarController.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace multiplayer {
namespace {

// Each state starts at the origin without rotation, so the expected values are pure displacement.
// In the second case (3, 0, -4) m/s over 0.5 s gives (1.5, 0, -2), and 1 rad/s gives half a
// radian. With no lag the pose stays as it was sent.
TEST(CarExtrapolation, MovesByVelocityAndTurnsByYawRateOverTheLag) {
  struct Case {
    glm::vec3 velocity;
    float yawRate;
    float lag;
    glm::vec3 position;
    float turned;  // radians about up
  };
  const Case cases[] = {
      {{0, 0, 10}, 0.0f, 0.2f, {0, 0, 2}, 0.0f},  // 10 m/s forward, 0.2 s: 2 m ahead
      {{3, 0, -4}, 1.0f, 0.5f, {1.5f, 0, -2}, 0.5f},
      {{5, 0, 0}, 2.0f, 0.0f, {0, 0, 0}, 0.0f},
  };
  for (const Case& c : cases) {
    CarState state;
    state.velocity = c.velocity;
    state.yawRate = c.yawRate;
    const CarPose pose = extrapolate(state, c.lag);
    EXPECT_LT(glm::distance(pose.position, c.position), 1e-5f);
    const glm::vec3 nose = pose.rotation * glm::vec3(0, 0, 1);
    // A turn by an angle a about up takes the forward axis to (sin a, 0, cos a), so atan2 of x and
    // z gives a back, with its sign.
    EXPECT_NEAR(std::atan2(nose.x, nose.z), c.turned, 1e-5f);
  }
}

class CarSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
    kitrace::registerKitCarTemplates(kit::assetFolder() / "cars");
    engine::SceneObject& made = engine_.instantiate(*kit::TemplateLibrary::find("Sparrow"), {}, {});
    networked_ = &made.addComponent<MultiplayerCarController>();
    networked_->setEnabled(false);  // no set-up: this is no room race
    // Set by hand, because the disabled controller does not run the set-up that would otherwise
    // find its car.
    networked_->Car = made.getComponent<kit::CarController>();
    body_ = made.getComponent<physics::Rigidbody>();
    // Without gravity the body does not fall between updates, so its movement comes from the sync
    // alone.
    body_->setUseGravity(false);
  }

  // The physics world is built on the engine, so the engine is declared first and destroyed last.
  engine::Engine engine_{engine::EngineOptions{3, {}, "1.0", false}};
  physics::PhysicsWorld world_{engine_};
  MultiplayerCarController* networked_ = nullptr;
  physics::Rigidbody* body_ = nullptr;
};

TEST_F(CarSyncTest, ACopyBlendsTowardsThePoseByItsDistanceAndJumpsWhenFar) {
  struct Case {
    float distance;
    float share;  // of the way moved in one update
  };
  // The pairs sit on both sides of the thresholds: a tenth of the way up to 1.9 m, three tenths
  // from 3 m to 4.9 m, and the whole way from 5 m. At 3 m one update should move the body 0.9 m.
  const Case cases[] = {{1.0f, 0.1f}, {1.9f, 0.1f}, {3.0f, 0.3f}, {4.9f, 0.3f}, {5.0f, 1.0f}, {6.0f, 1.0f}};
  // The target is turned by exactly one radian, so the angle reached after one update equals the
  // share itself.
  const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
  for (const Case& c : cases) {
    body_->movePosition({0, 0, 0});
    body_->moveRotation({1, 0, 0, 0});
    body_->setVelocity({});
    // Lets the reset pose take effect first, so each case starts from the origin and not from
    // where the last one ended.
    engine_.step(0.02f);
    networked_->SyncRigidbody({c.distance, 0, 0}, turned, {}, 0.0f);
    engine_.step(0.02f);
    EXPECT_NEAR(body_->position().x, c.distance * c.share, 0.02f) << c.distance << " m away";
    EXPECT_NEAR(glm::angle(body_->rotation()), c.share, 0.02f) << c.distance << " m away";
  }
}

TEST_F(CarSyncTest, ACopyTakesTheVelocityAndTheYawRateButKeepsItsOtherSpin) {
  body_->setAngularVelocity({0.5f, 0.0f, -0.25f});
  // Only the y part of the spin is replaced, from 0 to 1.5, while x and z stay at 0.5 and -0.25.
  // No step follows, so the simulation cannot change the values before they are compared.
  networked_->SyncRigidbody({0, 0, 0}, {1, 0, 0, 0}, {4, 0, 2}, 1.5f);
  EXPECT_EQ(body_->velocity(), glm::vec3(4, 0, 2));
  EXPECT_EQ(body_->angularVelocity(), glm::vec3(0.5f, 1.5f, -0.25f));
}

}  // namespace
}  // namespace multiplayer
