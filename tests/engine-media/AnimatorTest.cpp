/*
 * Exercises the animator's state machine: parameters that drive transitions, triggers, fades,
 * speed, disabling, timed events and motion. Most tests share a car controller whose states write
 * their enter and exit calls into one journal, so the order of calls can be compared as a list.
 * Parameters are set between frames, and the transitions they allow are taken when the engine
 * steps. Time goes in steps of 0.1 s or 0.125 s, chosen so that the expected progress can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorStateInfo;
using engine::ConditionMode;
using engine::Engine;

// Writes "enter:State" / "exit:State" into a journal.
struct StateJournal : engine::StateMachineBehaviour {
  // Writes into the caller's vector, not a copy, so the test sees the entries as they come.
  explicit StateJournal(std::vector<std::string>& out) : journal(out) {}
  std::vector<std::string>& journal;
  void onStateEnter(Animator&, const AnimatorStateInfo& state) override { journal.push_back("enter:" + state.name); }
  void onStateExit(Animator&, const AnimatorStateInfo& state) override { journal.push_back("exit:" + state.name); }
};

// Idle <-> Run on the bool "Moving"; any state -> Jump on the trigger "Jump"; Jump returns to Idle
// when it has played (no conditions); "Speed" > 5 from Run goes to Sprint.
std::shared_ptr<AnimatorController> carController(std::vector<std::string>& journal) {
  auto controller = std::make_shared<AnimatorController>("Car");
  controller->addBool("Moving").addTrigger("Jump").addFloat("Speed");
  // One behaviour object serves the four states, which puts their calls into a single ordered
  // list.
  auto journalBehaviour = std::make_shared<StateJournal>(journal);
  for (const char* name : {"Idle", "Run", "Jump", "Sprint"}) {
    auto& state = controller->addState(name);
    state.behaviours.push_back(journalBehaviour);
  }
  controller->addTransition("Idle", "Run").when(ConditionMode::If, "Moving");
  controller->addTransition("Run", "Idle").when(ConditionMode::IfNot, "Moving");
  controller->addTransition("Run", "Sprint").when(ConditionMode::Greater, "Speed", 5.0f);
  // An empty source name stands for any state. The fade of 0.2 s makes this the one transition
  // here that takes time to blend.
  controller->addTransition("", "Jump").when(ConditionMode::If, "Jump").fade(0.2f);
  // With no condition, this one waits until Jump has played its full length.
  controller->addTransition("Jump", "Idle");
  return controller;
}

struct AnimatorFixture : ::testing::Test {
  Engine engine;
  std::vector<std::string> journal;
  Animator* animator = nullptr;

  void SetUp() override {
    animator = &engine.createObject("Car").addComponent<Animator>();
    animator->setController(carController(journal));
    // This step enters Idle and already plays 0.1 s of it, which later progress checks must add
    // in.
    engine.step(0.1f);  // the animator starts
  }
  void frames(int n, float seconds = 0.1f) {
    for (int i = 0; i < n; ++i) engine.step(seconds);
  }
};

TEST_F(AnimatorFixture, ParametersDriveTransitionsAndStateBehavioursHearEnterAndExit) {
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->setBool("Moving", true);
  frames(1);
  EXPECT_EQ(animator->currentStateName(), "Run");
  animator->setFloat("Speed", 5.0f);
  frames(1);
  EXPECT_EQ(animator->currentStateName(), "Run") << "Greater is strict";
  animator->setFloat("Speed", 5.5f);
  frames(1);
  EXPECT_EQ(animator->currentStateName(), "Sprint");
  // The old state's exit comes before the new state's enter, and Sprint has no exit yet because it
  // is still the current state.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter:Idle", "exit:Idle", "enter:Run", "exit:Run", "enter:Sprint"}));
}

TEST_F(AnimatorFixture, ATriggerFiresOneTransitionAndIsConsumed) {
  animator->setTrigger("Jump");
  frames(1);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_TRUE(animator->isInTransition());
  EXPECT_EQ(animator->previousStateName(), "Idle");
  // The frame that takes the transition starts the fade at 0. The next one adds 0.1 s of the 0.2
  // s, hence 0.5 below.
  EXPECT_NEAR(animator->transitionProgress(), 0.0f, 1e-6f);
  frames(1);
  EXPECT_NEAR(animator->transitionProgress(), 0.5f, 1e-5f);
  // That makes 8 frames since Jump was entered, or 0.8 of its 1 s. The two frames after this bring
  // it to 1.0 and the way back to Idle opens.
  frames(7);
  EXPECT_EQ(animator->currentStateName(), "Jump") << "the trigger was used up; Jump still plays";
  frames(2);
  EXPECT_EQ(animator->currentStateName(), "Idle") << "after one length (1 s) Jump returns to Idle";
  EXPECT_FALSE(animator->isInTransition());
}

TEST_F(AnimatorFixture, SpeedScalesProgressAndADisabledAnimatorHoldsThenRestartsAtTheDefaultState) {
  animator->setSpeed(0.5f);
  frames(4);
  // The fixture's first step ran at full speed and gave 0.1. Four steps at half speed add 0.05
  // each, so the total is 0.3.
  EXPECT_NEAR(animator->normalizedTime(), 0.1f + 4 * 0.05f, 1e-5f);
  animator->setBool("Moving", true);
  frames(1);
  ASSERT_EQ(animator->currentStateName(), "Run");
  animator->setEnabled(false);
  animator->setTrigger("Jump");  // pending triggers do not survive a disable
  frames(3);
  EXPECT_EQ(animator->currentStateName(), "Run");
  // Cleared while the animator is disabled, so the journal shows what enabling alone does: Idle is
  // entered at once, before any frame is stepped.
  journal.clear();
  animator->setEnabled(true);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_EQ(journal, (std::vector<std::string>{"enter:Idle"}));
  EXPECT_TRUE(animator->getBool("Moving")) << "parameter values are kept";
  // "Moving" kept its value, so one frame is enough to leave Idle for Run again.
  frames(1);
  EXPECT_EQ(animator->currentStateName(), "Run");
}

TEST_F(AnimatorFixture, WrongParameterUseWarnsAndChangesNothing) {
  animator->setBool("Missing", true);
  // "Moving" was added as a bool, so the integer setter must refuse it. The value is still false
  // at the end.
  animator->setInteger("Moving", 1);
  animator->play("Nowhere");
  const auto& capture = engine.log().capture();
  EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "parameter 'Missing' does not exist"));
  EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "parameter 'Moving' is of type bool, not int"));
  EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "no state 'Nowhere'"));
  EXPECT_FALSE(animator->getBool("Moving"));
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST(Animator, EventsFireOncePerCycleAndMotionPosesTheObject) {
  Engine engine;
  auto controller = std::make_shared<AnimatorController>("Spin");
  int beeps = 0;
  auto& spin = controller->addState("Spin");
  spin.loop = true;
  // A step of 0.125 s is a quarter of this cycle. Both numbers are exact in binary, so no rounding
  // error can shift the event or the wrap.
  spin.length = 0.5f;
  spin.events.push_back({0.5f, [&](Animator&) { ++beeps; }});
  // The motion gets the progress within the cycle, 0 up to 1, so the scale shows directly where
  // the animator stands.
  spin.motion = [](Animator& a, float t) { a.transform().setLocalScale(glm::vec3(1.0f + t)); };
  auto& animator = engine.createObject("Wheel").addComponent<Animator>();
  animator.setController(controller);
  for (int i = 0; i < 8; ++i) engine.step(0.125f);  // 1 s: two cycles, each passing 0.5 once
  EXPECT_EQ(beeps, 2);
  EXPECT_FLOAT_EQ(animator.transform().localScale().x, 1.0f) << "two whole cycles: back at the start";
  engine.step(0.125f);
  // The ninth step is a quarter into the third cycle: 1 + 0.25. The event at 0.5 is still ahead,
  // so the count stays at 2.
  EXPECT_FLOAT_EQ(animator.transform().localScale().x, 1.25f);
  EXPECT_EQ(beeps, 2);
}

TEST(AnimatorController, TransitionsMustNameKnownStatesAndParameters) {
  AnimatorController controller("Door");
  controller.addState("Closed");
  controller.addBool("Open");
  EXPECT_THROW(controller.addState("Closed"), std::invalid_argument);
  EXPECT_THROW(controller.addTransition("Closed", "Ajar"), std::invalid_argument);
  EXPECT_THROW(controller.addTransition("Ajar", "Closed"), std::invalid_argument);
  // The two refused transitions left nothing behind.
  EXPECT_TRUE(controller.transitions().empty());
  // The transition itself is valid and is stored before when() looks up "Locked" and throws, so
  // the controller holds one transition afterwards.
  EXPECT_THROW(controller.addTransition("", "Closed").when(ConditionMode::If, "Locked"), std::invalid_argument);
  ASSERT_EQ(controller.transitions().size(), 1u);
  EXPECT_TRUE(controller.transitions()[0].conditions.empty()) << "the unknown condition was not added";
}

}  // namespace
