/*
 * Steps a RaceCamera frame by frame behind cars that the test moves by hand, and measures where it
 * stands relative to the car. The camera gets its car from carToFollow in the first two tests and
 * from the registered race in the last. Time passes through engine steps, nearly all of them in
 * run(), which moves the car before each step. The expected distances come from
 * RaceCamera::views(), so tuning a view does not mean editing numbers here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceCamera.h"
#include "platform/kit/RaceState.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Only the player's car matters to the camera.
class PlayerCarRace final : public kit::RaceState {
 public:
  // Tests assign this to change the player's car while the race stays registered; playerCar()
  // hands out its current value.
  engine::Ref<kit::CarController> player;
  bool raceIsStarted() const override { return true; }
  bool raceIsEnded() const override { return false; }
  bool inPause() const override { return false; }
  bool isRoomRace() const override { return false; }
  engine::Ref<kit::CarController> playerCar() const override { return player; }
  std::vector<engine::Ref<kit::CarController>> allCars() const override { return {player}; }
  kit::Action& fixedUpdateAction() override { return action_; }
  kit::Action& startRaceAction() override { return action_; }
  kit::Action& endGameAction() override { return action_; }
  kit::Action& ratingOfPlayersChanged() override { return action_; }
  void sendFinishEvent() override {}

 private:
  // The interface wants references to actions, so this one object serves all four accessors.
  kit::Action action_;
};

class RaceCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& object = engine.createObject("RaceCamera");
    object.addComponent<engine::Camera>();
    camera = &object.addComponent<kit::RaceCamera>();
  }
  // The race is a member of the fixture and must not stay registered once the fixture is gone.
  // This also runs after tests that never registered it.
  void TearDown() override { kit::unregisterRace(race); }

  // A car body the test moves by hand (there is no physics world to move it).
  kit::CarController& car(glm::vec3 at, float headingDegrees = 0.0f) {
    engine::SceneObject& object = engine.createObject("Car");
    object.addComponent<physics::Rigidbody>();
    object.transform().setPositionAndRotation(at, glm::angleAxis(glm::radians(headingDegrees), glm::vec3(0, 1, 0)));
    return object.addComponent<kit::CarController>();
  }
  void run(float seconds, kit::CarController* moving = nullptr, float speed = 0.0f) {
    // Rounded rather than cut off: run(kFrame) has to give exactly one step, and a quotient just
    // under a whole number would lose one.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
      if (moving != nullptr) moving->transform().setPosition(moving->transform().position() + moving->transform().forward() * speed * kFrame);
      engine.step(kFrame);
    }
  }
  // Where the camera stands in the car's frame: metres behind it, metres above it.
  glm::vec2 placeBehind(const kit::CarController& followed) const {
    const glm::vec3 offset = camera->transform().position() - followed.transform().position();
    // Behind the car the offset has a negative part along forward, so the sign is turned: a camera
    // 6 metres back reads as 6. Height is taken along the world's y, which suits cars that stay
    // level.
    return {-glm::dot(offset, followed.transform().forward()), offset.y};
  }
  float sideways(const kit::CarController& followed) const {
    return glm::dot(camera->transform().position() - followed.transform().position(), followed.transform().right());
  }
  // Cosine between the camera's view and the way to a point.
  float looksAt(glm::vec3 point) const {
    // Gives 1 when the camera looks straight at the point and 0 when the point is square to its
    // view. The point must not coincide with the camera, as normalize() needs a length.
    return glm::dot(camera->transform().forward(), glm::normalize(point - camera->transform().position()));
  }

  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  kit::RaceCamera* camera = nullptr;
  PlayerCarRace race;
};

TEST_F(RaceCameraTest, EveryViewSettlesBehindTheCarAtItsPlaceAndTheCycleWrapsAround) {
  kit::CarController& followed = car({10.0f, 0.0f, 20.0f}, 30.0f);
  camera->carToFollow = followed;
  const auto& views = kit::RaceCamera::views();
  ASSERT_GE(views.size(), 3u);
  // One pass more than there are views, to see the cycle come back: with three views i runs from 0
  // to 3, and 3 % 3 is view 0 again.
  for (std::size_t i = 0; i <= views.size(); ++i) {
    const kit::RaceCameraView& view = views[i % views.size()];
    EXPECT_EQ(camera->viewIndex(), static_cast<int>(i % views.size()));
    // 180 steps at 15 metres a second take the car 45 metres, so the camera is measured while
    // following a moving car, not a parked one.
    run(3.0f, &followed, 15.0f);
    const glm::vec2 place = placeBehind(followed);
    EXPECT_NEAR(place.x, view.distance, 0.3f) << view.name << ": metres behind";
    EXPECT_NEAR(place.y, view.height, 0.1f) << view.name << ": metres above";
    EXPECT_NEAR(sideways(followed), 0.0f, 0.05f) << view.name;
    const glm::vec3 target = followed.transform().position() + followed.transform().forward() * view.lookAhead +
                             glm::vec3(0.0f, view.lookHeight, 0.0f);
    // A cosine of 0.999 allows the view to miss the target by about 2.6 degrees.
    EXPECT_GT(looksAt(target), 0.999f) << view.name;
    EXPECT_NEAR(camera->getComponent<engine::Camera>()->fieldOfView(), view.fieldOfView, 1e-3f) << view.name;
    // The key cycles like the operation does.
    engine.input().setKey(camera->nextCameraKey, true);
    engine.step(kFrame);
    // The key is down for a single step and let go again, so that the next pass can press it anew.
    engine.input().setKey(camera->nextCameraKey, false);
  }
}

TEST_F(RaceCameraTest, EasesRoundATurnInsteadOfJumpingAndThenSitsBehindTheNewHeading) {
  kit::CarController& followed = car({0.0f, 0.0f, 0.0f});
  camera->carToFollow = followed;
  run(2.0f);
  const glm::vec3 before = camera->transform().position();
  // Turning the car on the spot moves the place behind it by about 1.41 times the chase distance
  // at once. In the one frame that follows, the camera has to move, but by less than a quarter of
  // that distance.
  followed.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  run(kFrame);
  const float travelled = glm::distance(camera->transform().position(), before);
  const float chase = kit::RaceCamera::views().front().distance;
  EXPECT_GT(travelled, 0.0f);
  EXPECT_LT(travelled, 0.25f * chase) << "the camera jumped round with the car";
  EXPECT_GT(looksAt(followed.transform().position()), 0.9f) << "the car stays in view while the camera swings";
  run(3.0f);
  EXPECT_NEAR(placeBehind(followed).x, chase, 0.1f);
  EXPECT_NEAR(sideways(followed), 0.0f, 0.1f);
}

TEST_F(RaceCameraTest, FollowsTheRacesPlayerCarAndJumpsToANewOne) {
  const glm::vec3 start = camera->transform().position();
  // Neither carToFollow nor a registered race supplies a car yet, so the position has to stay
  // exactly the same.
  run(0.5f);
  EXPECT_EQ(camera->transform().position(), start) << "nothing to follow: the camera stays";

  kit::CarController& first = car({0.0f, 0.0f, 0.0f});
  race.player = first;
  kit::registerRace(race);
  run(0.5f);
  EXPECT_EQ(camera->followedCar(), &first);
  EXPECT_NEAR(placeBehind(first).x, kit::RaceCamera::views().front().distance, 0.01f) << "placed at once, not eased in";

  // The new car is 500 metres away and faces the other way. After a single frame the camera must
  // be within a centimetre of its distance, which easing across that gap would not give.
  kit::CarController& second = car({500.0f, 0.0f, 0.0f}, 180.0f);
  race.player = second;
  run(kFrame);
  EXPECT_NEAR(placeBehind(second).x, kit::RaceCamera::views().front().distance, 0.01f);

  const glm::vec3 last = camera->transform().position();
  // race.player is not reset, so the race goes on handing out a reference to a destroyed car. The
  // camera must take that as having no car and stay where it was.
  engine.destroy(second.sceneObject());
  run(0.5f);
  EXPECT_EQ(camera->followedCar(), nullptr);
  EXPECT_EQ(camera->transform().position(), last);
}

}  // namespace
