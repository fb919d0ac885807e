/*
 * Checks behaviours that animate scenery by stepping the engine for an exact number of frames and
 * comparing positions or rotations. Wheels turn by the frame, walkers move by the second and
 * remove themselves, and a parked car spins for a limited time once a trigger zone is entered.
 * Expected rotations are the earlier rotation times a turn, which applies the turn about the
 * object's own axes. Where an object is due to be destroyed, an engine::Ref is kept so the test
 * can ask whether it still exists.
 */
#include <functional>

#include "arcade/animation/CharacterMovement.h"
#include "arcade/animation/WheelRotation.h"
#include "arcade/animation/Wheelrotatepolice.h"
#include "arcade/animation/vechileRotate.h"
#include "arcade/animation/AnimationScene.h"

namespace {

using animtest::AnimationScene;
using animtest::sameRotation;
using animtest::turn;

TEST(SpinningWheels, TurnAFixedAngleAboutTheirOwnAxisEveryFrameWhateverTheFrameTime) {
  struct Case {
    const char* name;
    std::function<void(engine::SceneObject&)> add;
    glm::vec3 axis;
    float degreesPerFrame;
  };
  const Case cases[] = {
      {"WheelRotation", [](engine::SceneObject& o) { o.addComponent<arcade::WheelRotation>(); }, {1, 0, 0}, 5.0f},
      {"Wheelrotatepolice", [](engine::SceneObject& o) { o.addComponent<arcade::Wheelrotatepolice>(); }, {0, 0, 1}, -5.0f},
  };
  for (const Case& c : cases) {
    AnimationScene scene;
    engine::SceneObject& wheel = scene.engine.createObject(c.name);
    const glm::quat tilted = engine::quatFromEuler({10.0f, 70.0f, 30.0f});
    wheel.transform().setLocalRotation(tilted);
    c.add(wheel);
    // Six frames at two different frame times must add up to 6 x 5 = 30 degrees, or -30 for the
    // second case; a spin scaled by time would give another angle.
    scene.frames(3, 1.0f / 60.0f);
    scene.frames(3, 1.0f / 20.0f);
    EXPECT_TRUE(sameRotation(tilted * turn(6 * c.degreesPerFrame, c.axis), wheel.transform().localRotation())) << c.name;
  }
}

TEST(CharacterMovement, WalksAlongItsParentsForwardAxisAndIsRemovedAfterFortySeconds) {
  AnimationScene scene;
  engine::SceneObject& crossing = scene.engine.createObject("Crossing");
  crossing.transform().setPosition({5.0f, 0.0f, 0.0f});
  // A yaw of 90 degrees turns the parent's forward from z to world x, so one second's walk leads
  // from x = 5 to 15.
  crossing.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  engine::SceneObject& walker = scene.engine.createObject("Pedestrian", &crossing.transform());
  walker.addComponent<arcade::CharacterMovement>();
  engine::Ref<engine::SceneObject> pedestrian(walker);

  scene.frames(10, 0.1f);  // 1 s at 10 units per second
  const glm::vec3 at = walker.transform().position();
  EXPECT_NEAR(at.x, 15.0f, 1e-3f);
  EXPECT_NEAR(at.z, 0.0f, 1e-3f);

  scene.frames(389, 0.1f);  // 39.9 s
  ASSERT_TRUE(pedestrian) << "removed early";
  EXPECT_GT(pedestrian->transform().position().x, 390.0f) << "it keeps walking until removed";
  // Brings the total to 401 frames, 40.1 s, just past the limit.
  scene.frames(2, 0.1f);
  EXPECT_FALSE(pedestrian) << "still there after 40 s";
  EXPECT_TRUE(engine::Ref<engine::SceneObject>(crossing)) << "only the pedestrian goes";
}

TEST(CharacterMovement, ACloneTakesItsDelayFromTheTemplate) {
  AnimationScene scene;
  engine::SceneObject& pedestrianTemplate = scene.engine.createTemplate("Pedestrian");
  auto& walk = pedestrianTemplate.addComponent<arcade::CharacterMovement>();
  walk.Delay = 5.0f;
  walk._speed = 2.0f;
  engine::Ref<engine::SceneObject> clone(scene.engine.instantiate(pedestrianTemplate));

  // 49 frames are 4.9 s, so 2 units per second gives 9.8; two more frames reach 5.1 s, past the
  // copied delay of 5.
  scene.frames(49, 0.1f);
  ASSERT_TRUE(clone);
  EXPECT_NEAR(clone->transform().localPosition().z, 9.8f, 1e-3f);
  scene.frames(2, 0.1f);
  EXPECT_FALSE(clone);
  EXPECT_EQ(pedestrianTemplate.transform().localPosition().z, 0.0f) << "the template never walks";
}

// Members are built in order, scene first; SetUp then links the parked car to the zone's spin
// behaviour before a frame runs.
class VechileRotateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parked.transform().setLocalEulerAngles({0.0f, 20.0f, 0.0f});
    spin.vechile = parked;
  }

  glm::quat parkedRotation() const { return parked.transform().localRotation(); }

  AnimationScene scene;
  engine::SceneObject& parked = scene.engine.createObject("ParkedCar");
  engine::SceneObject& zone = scene.zone("SpinZone");
  arcade::vechileRotate& spin = zone.addComponent<arcade::vechileRotate>();
};

TEST_F(VechileRotateTest, OnlyThePlayerStartsTheSpin) {
  engine::SceneObject& other = scene.mover("Untagged");
  scene.frames(1);
  const glm::quat before = parkedRotation();
  scene.driveIn(other);
  EXPECT_FALSE(spin.Isrotate);
  EXPECT_TRUE(sameRotation(before, parkedRotation()));
}

TEST_F(VechileRotateTest, SpinsFiveDegreesAFrameForTwoSecondsThenTheTriggerIsGoneForGood) {
  engine::SceneObject& player = scene.mover("Player");
  scene.frames(1);
  scene.driveIn(player);
  ASSERT_TRUE(spin.Isrotate);

  // driveIn already ran two frames, so this makes 90 x 0.02 = 1.8 s.
  scene.frames(88);  // 1.8 s in, still spinning
  glm::quat before = parkedRotation();
  scene.frames(1);
  EXPECT_TRUE(sameRotation(before * turn(5.0f, {0, 1, 0}), parkedRotation()));

  scene.frames(15);  // past 2 s
  EXPECT_FALSE(spin.Isrotate);
  EXPECT_FALSE(zone.activeSelf()) << "the trigger is hidden after the spin";
  before = parkedRotation();
  scene.driveOut(player);
  scene.driveIn(player);
  EXPECT_FALSE(spin.Isrotate) << "a second pass starts nothing";
  EXPECT_TRUE(sameRotation(before, parkedRotation()));
}

TEST_F(VechileRotateTest, LeavingAndComingBackDuringTheSpinDoesNotProlongIt) {
  engine::SceneObject& player = scene.mover("Player");
  scene.frames(1);
  scene.driveIn(player);
  scene.frames(50);
  scene.driveOut(player);
  scene.driveIn(player);
  // By the end 110 frames, 2.2 s, have passed since the first entry but only about 1.1 s since the
  // second, so a restarted timer would still be spinning the car.
  scene.frames(55);  // past 2 s after the first entry
  EXPECT_FALSE(spin.Isrotate);
  EXPECT_FALSE(zone.activeSelf());
}

}  // namespace
