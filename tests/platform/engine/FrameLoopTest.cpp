// The frame loop: fixed steps under the time scale, the order of calls in a frame, frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PhysicsStepper.h"

namespace {

using engine::Behaviour;
using engine::Engine;
using Trace = std::vector<std::string>;

struct Steps : Behaviour {
  int fixed = 0;
  float fixedDelta = 0.0f;
  void fixedUpdate() override {
    ++fixed;
    // Read inside a fixed step, deltaTime() gives the length of that step and not of the frame;
    // the table test below relies on this.
    fixedDelta = engine().time().deltaTime();
  }
};

// Steps are 0.02 s of game time, so one second gives 50 at either frame rate and half speed gives
// 25. The 5 s stall is cut to 1/3 s: 0.333 / 0.02 = 16.7, and only the 16 whole steps run.
TEST(FrameLoop, FixedStepsFollowScaledTime) {
  const struct {
    const char* what;
    float frame;
    float scale;
    int frames;
    int expectedSteps;
  } cases[] = {
      {"60 fps for one second", 1.0f / 60, 1.0f, 60, 50},
      {"30 fps for one second", 1.0f / 30, 1.0f, 30, 50},
      {"half speed", 1.0f / 60, 0.5f, 60, 25},
      {"paused", 1.0f / 60, 0.0f, 60, 0},
      {"a stalled frame counts at most a third of a second", 5.0f, 1.0f, 1, 16},
  };
  for (const auto& c : cases) {
    // A new engine per case, so no leftover time carries from one case into the next.
    Engine engine;
    Steps& steps = engine.createObject("S").addComponent<Steps>();
    engine.time().setTimeScale(c.scale);
    for (int i = 0; i < c.frames; ++i) engine.step(c.frame);
    EXPECT_EQ(steps.fixed, c.expectedSteps) << c.what;
    // The paused case runs no step and leaves fixedDelta at its initial 0. In the others the scale
    // changes how many steps run, not how long each one is.
    if (steps.fixed > 0) {
      EXPECT_FLOAT_EQ(steps.fixedDelta, 0.02f) << c.what;
    }
  }
}

TEST(FrameLoop, TimeScaleZeroStopsGameTimeButNotRealTime) {
  Engine engine;
  // 0.25 and 0.125 are exact in binary, so the sums can be compared closely, and both are below
  // the 1/3 s limit on a frame.
  engine.step(0.25f);
  engine.time().setTimeScale(0.0f);
  engine.step(0.125f);
  EXPECT_DOUBLE_EQ(engine.time().time(), 0.25);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.0f);
  EXPECT_DOUBLE_EQ(engine.time().unscaledTime(), 0.375);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 0.125f);
  EXPECT_EQ(engine.time().frameCount(), 2u);
}

TEST(FrameLoop, SmoothedFrameTimeMovesAFifthOfTheWayEachFrame) {
  Engine engine;
  engine.step(0.1f);
  EXPECT_FLOAT_EQ(engine.time().smoothDeltaTime(), 0.1f);
  engine.step(0.2f);
  // The first frame sets the value directly; the second moves it by a fifth of the difference: 0.1
  // + 0.2 * (0.2 - 0.1) = 0.12.
  EXPECT_FLOAT_EQ(engine.time().smoothDeltaTime(), 0.12f);
}

// Logs the phase of every call, to check the order within a frame.
struct PhaseLog : Behaviour {
  // Filled in after addComponent() returns. That is early enough because the first call that logs
  // is start(), which waits for the next step.
  Trace* trace = nullptr;
  void start() override {
    trace->push_back("start");
    // The routine runs at once to its first wait and logs nothing on the way, so "start" stands
    // alone in the trace.
    startRoutine(routine());
  }
  void fixedUpdate() override { trace->push_back("fixed"); }
  void update() override { trace->push_back("update"); }
  void lateUpdate() override { trace->push_back("late"); }
  engine::Routine routine() {
    while (true) {
      co_await engine::NextFrame{};
      trace->push_back("routine");
      co_await engine::WaitForEndOfFrame{};
      trace->push_back("end of frame");
    }
  }
};

struct RecordingStepper : engine::PhysicsStepper {
  Trace* trace = nullptr;
  // The cast drops the fraction; a step of 0.02 s is logged as "physics 20ms".
  void step(float dt) override { trace->push_back("physics " + std::to_string(static_cast<int>(dt * 1000)) + "ms"); }
};

TEST(FrameLoop, CallsRunInTheFrameOrder) {
  Trace trace;
  Engine engine;
  RecordingStepper stepper;
  stepper.trace = &trace;
  engine.setPhysicsStepper(&stepper);
  engine.createObject("P").addComponent<PhaseLog>().trace = &trace;
  // A frame as long as one fixed step, so each frame holds exactly one "fixed" and one "physics".
  // The routine started in frame 1 waits for the next frame, so its entries first appear in frame
  // 2.
  engine.step(0.02f);
  engine.step(0.02f);
  EXPECT_EQ(trace, (Trace{"start", "fixed", "physics 20ms", "update", "late",                      // frame 1
                          "fixed", "physics 20ms", "update", "routine", "late", "end of frame"}));  // frame 2
  // The stepper is declared after the engine and so is destroyed before it; unsetting it keeps the
  // engine from holding a dangling pointer.
  engine.setPhysicsStepper(nullptr);
}

TEST(FrameLoop, DestroyedBehavioursAreDroppedFromDispatchWithoutDisturbingOthers) {
  Engine engine;
  std::vector<Steps*> all;
  for (int i = 0; i < 100; ++i) all.push_back(&engine.createObject("S" + std::to_string(i)).addComponent<Steps>());
  // Every other behaviour goes before the first step, leaving gaps all through the list. A
  // dispatch that skipped or repeated a neighbour would give some survivor a count other than 5.
  for (int i = 0; i < 100; i += 2) engine.destroy(all[static_cast<std::size_t>(i)]->sceneObject());
  // Weak handles, so that a survivor destroyed by mistake fails the ASSERT_TRUE below instead of
  // being read through a stale pointer.
  std::vector<engine::Ref<Steps>> survivors;
  for (int i = 1; i < 100; i += 2) survivors.emplace_back(all[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 5; ++i) engine.step(0.02f);
  for (const auto& s : survivors) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s.get()->fixed, 5);
  }
}

}  // namespace
