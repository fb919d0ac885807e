/*
 * Runs small state behaviours and an animation event on a two-state door and checks the effects on
 * animator parameters and interface sound. Each test fills the opening state with behaviours or
 * events, then calls start(), which puts the controller on an object and runs one frame. A trigger
 * then opens the door, and the number of frames stepped decides which part of the cycle is
 * examined.
 */
#include <memory>

#include <gtest/gtest.h>

#include "menus/SoundControllerInUI.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AnimatorController.h"
#include "platform/engine/media/AudioSource.h"
#include "race/scenery/PlayUISoundFromAnimator.h"
#include "race/scenery/ResetTriggerState.h"
#include "race/scenery/SwitchBoolState.h"
#include "tests/race/scenery/SceneryScene.h"

namespace {

using scenerytest::SceneryScene;

// A door that opens on "Open", plays its opening for 0.1 s and closes again by itself.
class DoorAnimatorTest : public ::testing::Test {
 protected:
  // The way back has no condition: an exit time of 1.0 means one full pass of the state, here 0.1
  // s. Only the Open trigger leads out of Closed, so a trigger left set on return opens the door
  // again.
  void SetUp() override {
    door->addTrigger("Open").addBool("IsOpen").addBool("Untouched");
    door->addState("Closed");
    opening = &door->addState("Opening");
    opening->length = 0.1f;
    door->addTransition("Closed", "Opening").when(engine::ConditionMode::If, "Open");
    door->addTransition("Opening", "Closed").exitTime(1.0f);
  }

  engine::Animator& start() {
    auto& animator = scene.engine.createObject("Door").addComponent<engine::Animator>();
    animator.setController(door);
    scene.frames(1);
    return animator;
  }

  SceneryScene scene;
  std::shared_ptr<engine::AnimatorController> door = std::make_shared<engine::AnimatorController>("Door");
  // Points into the controller held by `door`, so it is valid only while that controller lives.
  // SetUp fills it before a test body runs.
  engine::AnimatorState* opening = nullptr;
};

// Both flags the behaviours could change are checked: IsOpen goes up on entry and down on exit,
// while Untouched stays false because its behaviour has no edge selected.
TEST_F(DoorAnimatorTest, StateLogicSetsFlagsAndClearsATriggerSetWhileTheStatePlayed) {
  auto raise = std::make_shared<race::SwitchBoolState>();
  raise->SwitchOnStateEnter = true;
  raise->NewValue = true;
  raise->BoolStateName = "IsOpen";
  auto lower = std::make_shared<race::SwitchBoolState>();
  lower->SwitchOnStateExit = true;
  lower->NewValue = false;
  lower->BoolStateName = "IsOpen";
  auto idle = std::make_shared<race::SwitchBoolState>();  // neither edge chosen: never acts
  idle->NewValue = true;
  idle->BoolStateName = "Untouched";
  auto reset = std::make_shared<race::ResetTriggerState>();
  reset->ResetOnStateExit = true;
  reset->TriggerName = "Open";
  opening->behaviours = {raise, lower, idle, reset};
  engine::Animator& animator = start();

  animator.setTrigger("Open");
  scene.frames(1);
  ASSERT_TRUE(animator.isInState("Opening"));
  EXPECT_TRUE(animator.getBool("IsOpen"));

  animator.setTrigger("Open");  // pressed again while it opens
  scene.frames(10);
  EXPECT_TRUE(animator.isInState("Closed")) << "the second press was cleared on leaving";
  EXPECT_FALSE(animator.getBool("IsOpen"));
  EXPECT_FALSE(animator.getBool("Untouched"));
}

// The counterpart of the test above. Clearing on entry cannot touch a press that comes a frame
// later, so that press is still set when the door is Closed again.
TEST_F(DoorAnimatorTest, WithoutTheResetAPressDuringTheStateOpensItAgain) {
  auto enterOnly = std::make_shared<race::ResetTriggerState>();
  enterOnly->ResetOnStateEnter = true;  // clears at entry, before the second press
  enterOnly->TriggerName = "Open";
  opening->behaviours = {enterOnly};
  engine::Animator& animator = start();

  animator.setTrigger("Open");
  scene.frames(1);
  animator.setTrigger("Open");
  // The count matters: it must outlast the first opening but end while the second is still
  // playing.
  scene.frames(7);  // the opening played out, closed, and the kept press opened it again
  EXPECT_TRUE(animator.isInState("Opening"));
}

TEST_F(DoorAnimatorTest, AnAnimationEventPlaysItsClipOnTheInterfaceSoundPlayer) {
  engine::SceneObject& sounds = scene.engine.createObject("InterfaceSounds");
  auto& player = sounds.addComponent<menus::SoundControllerInUI>();
  engine::SceneObject& sourceRef = scene.engine.createObject("SourceRef", &sounds.transform());
  player.SourceRef = sourceRef.addComponent<engine::AudioSource>();
  sourceRef.setActive(false);

  const auto creak = std::make_shared<engine::AudioClip>("Creak", 5.0f);
  // The time is a fraction of the cycle, so 0.5 of a 0.1 s state is 0.05 s after entry. The checks
  // after two and after eight frames lie on either side of it.
  opening->events.push_back({0.5f, [creak](engine::Animator& animator) {
                               animator.getComponent<race::PlayUISoundFromAnimator>()->PlaySound(creak);
                             }});
  engine::Animator& animator = start();
  // The event looks this component up on the animator's own object and dereferences the result, so
  // it must be there before the event fires. Adding it after start() is early enough because the
  // trigger is not yet set.
  animator.sceneObject().addComponent<race::PlayUISoundFromAnimator>();
  animator.setTrigger("Open");
  scene.frames(2);
  EXPECT_TRUE(player.SourcePool.empty()) << "not before the event's point of the cycle";
  scene.frames(6);

  ASSERT_EQ(player.SourcePool.size(), 1u);
  const engine::AudioSource& pooled = *player.SourcePool[0];
  // The clip lasts 5 s, far longer than the frames stepped, so it must still be playing here.
  EXPECT_EQ(pooled.clip(), creak);
  EXPECT_TRUE(pooled.isPlaying());
}

}  // namespace
