// Timed routines and delayed calls: what each wait waits for, and who ends a routine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Behaviour;
using engine::Engine;
using engine::SceneObject;
using engine::Routine;

// Waits below are multiples of this: 0.05 s is 3 frames and 0.1 s is 6.
constexpr float kFrame = 1.0f / 60.0f;

struct Owner : Behaviour {};

// Counts live coroutine frames: one lives in each running routine below.
struct FrameGuard {
  // Holds a reference to the counter, and the destructor writes through it when a coroutine frame
  // is freed. The counter must therefore outlive the routine, so tests with a local counter end
  // their routines before they return.
  explicit FrameGuard(int& live) : count(live) { ++count; }
  // A copy would lower the count without having raised it.
  FrameGuard(const FrameGuard&) = delete;
  ~FrameGuard() { --count; }
  int& count;
};

// Runs body() once the awaitable made by wait() completes, then ends.
template <class MakeWait>
Routine afterWait(MakeWait wait, int* resumedAtFrame, const Engine* engine) {
  // The callable is a by-value parameter and so lives in the coroutine frame; the awaitable is
  // made only when the routine runs. The two pointers are not owned and must stay valid until it
  // resumes.
  co_await wait();
  *resumedAtFrame = static_cast<int>(engine->time().frameCount());
}

Routine forever(int& live) {
  // A local of the coroutine, so its destructor runs when the suspended frame is destroyed, even
  // though the loop has no end.
  FrameGuard guard(live);
  while (true) co_await engine::NextFrame{};
}

// An engine with one behaviour to own routines.
struct World {
  // Declared first because object and owner are created from it in this order.
  Engine engine;
  SceneObject& object = engine.createObject("Owner");
  Owner& owner = object.addComponent<Owner>();
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
};

// Taking World as a base lets the tests use engine, object, owner and frames() directly, while
// World can still be created on its own for one case at a time.
struct Routines : ::testing::Test, World {};

TEST_F(Routines, EachWaitResumesInTheExpectedFrame) {
  bool flag = false;
  // The waiting routine gets a copy, and completing this one still resumes it: copies share one
  // result.
  engine::AsyncResult<int> reply;
  struct Case {
    const char* what;
    std::function<Routine(int*)> make;
    int expectedFrame;  // frame in which the routine resumes; started before frame 1
  };
  const std::vector<Case> cases = {
      {"next frame", [&](int* f) { return afterWait([] { return engine::NextFrame{}; }, f, &engine); }, 1},
      {"end of frame", [&](int* f) { return afterWait([] { return engine::WaitForEndOfFrame{}; }, f, &engine); }, 1},
      {"0.1 game seconds = 6 frames",
       [&](int* f) { return afterWait([] { return engine::WaitForSeconds{0.1f}; }, f, &engine); }, 6},
      {"zero seconds still waits a frame",
       [&](int* f) { return afterWait([] { return engine::WaitForSeconds{0.0f}; }, f, &engine); }, 1},
      {"condition set in frame 3",
       [&](int* f) { return afterWait([&] { return engine::WaitUntil{[&] { return flag; }}; }, f, &engine); }, 3},
      {"while the condition holds",
       [&](int* f) { return afterWait([&] { return engine::WaitWhile{[&] { return !flag; }}; }, f, &engine); }, 3},
      {"async result completed in frame 4",
       [&](int* f) { return afterWait([&] { return reply; }, f, &engine); }, 4},
  };
  // Sized once up front, because the routines keep pointers to its elements and growing it would
  // invalidate them. An entry left at 0 means that the routine did not resume.
  std::vector<int> resumed(cases.size(), 0);
  for (std::size_t i = 0; i < cases.size(); ++i) owner.startRoutine(cases[i].make(&resumed[i]));
  struct Setter : Behaviour {
    std::function<void()> perFrame;
    void update() override { perFrame(); }
  };
  // Updates run before routines are resumed, so a flag set in frame 3's update is seen in frame 3
  // and the result completed in frame 4 arrives in frame 4. Resuming before updates would make
  // them 4 and 5.
  object.addComponent<Setter>().perFrame = [&] {
    const auto frame = engine.time().frameCount();
    if (frame == 3) flag = true;
    if (frame == 4) reply.complete(7);
  };
  frames(8);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(resumed[i], cases[i].expectedFrame) << cases[i].what;
}

TEST_F(Routines, AnAwaitedResultGivesItsValueAndCallbacksRunOnCompletion) {
  engine::AsyncResult<std::string> reply;
  std::string received;
  std::string calledBack;
  // Takes everything as parameters, which are kept in the coroutine frame; captures would stay in
  // the lambda object instead. The result is copied in, while out refers to the test's string.
  auto waitForReply = [](engine::AsyncResult<std::string> r, std::string& out) -> Routine { out = co_await r; };
  owner.startRoutine(waitForReply(reply, received));
  reply.onCompleted([&](const std::string& v) { calledBack = v; });
  frames(2);
  EXPECT_EQ(received, "");
  reply.complete("leaderboard");
  reply.complete("ignored");  // only the first completion counts
  // The callback ran inside complete(), with no step between, and the second completion did not
  // run it again.
  EXPECT_EQ(calledBack, "leaderboard");
  // Unlike the callback, the routine gets the value only when a frame resumes it.
  frames(1);
  EXPECT_EQ(received, "leaderboard");
  std::string late;
  reply.onCompleted([&](const std::string& v) { late = v; });  // already done: at once
  EXPECT_EQ(late, "leaderboard");
}

TEST_F(Routines, TimeScaleZeroHoldsGameWaitsButNotRealTimeWaits) {
  int game = 0;
  int real = 0;
  owner.startRoutine(afterWait([] { return engine::WaitForSeconds{0.05f}; }, &game, &engine));
  owner.startRoutine(afterWait([] { return engine::WaitForSecondsRealtime{0.05f}; }, &real, &engine));
  // Set after both waits began: the scale is applied as time passes, not fixed when the wait
  // starts.
  engine.time().setTimeScale(0.0f);
  frames(10);
  EXPECT_EQ(real, 3);
  EXPECT_EQ(game, 0);
  engine.time().setTimeScale(1.0f);
  frames(3);
  // The ten paused frames add nothing to the game wait, which then needs its full 0.05 s, or 3
  // frames: 10 + 3 = 13. The real-time wait was over in frame 3.
  EXPECT_EQ(game, 13);
}

TEST_F(Routines, ARoutineEndsWithItsOwnerAndItsFrameIsFreed) {
  int live = 0;
  const struct {
    const char* what;
    std::function<void(World&)> end;
    // Disabling the behaviour is the one case here that leaves its routine running.
    bool survives;
  } cases[] = {
      {"owner object destroyed", [](World& f) { f.engine.destroy(f.object); }, false},
      {"owner behaviour destroyed", [](World& f) { f.engine.destroy(f.owner); }, false},
      {"owner object deactivated", [](World& f) { f.object.setActive(false); }, false},
      {"parent deactivated", [](World& f) { f.object.transform().parent()->sceneObject().setActive(false); }, false},
      {"owner merely disabled", [](World& f) { f.owner.setEnabled(false); }, true},
  };
  for (const auto& c : cases) {
    // A new world for each case, since each one ends or switches off part of it. Its end at the
    // bottom of the loop also frees a routine that survived.
    World f;
    // Every case gets a parent, so that the one that deactivates it has something to act on.
    f.object.transform().setParent(&f.engine.createObject("Parent").transform());
    engine::RoutineHandle handle = f.owner.startRoutine(forever(live));
    f.frames(2);
    ASSERT_EQ(live, 1) << c.what;
    c.end(f);
    f.frames(1);
    EXPECT_EQ(live, c.survives ? 1 : 0) << c.what;
    EXPECT_EQ(handle.isRunning(), c.survives) << c.what;
  }
  EXPECT_EQ(live, 0);  // the engine's end frees what survived
}

TEST_F(Routines, RoutineThatDestroysItsOwnObjectStopsSafely) {
  int live = 0;
  int after = 0;
  auto selfDestruct = [](Engine& e, SceneObject& o, int& liveCount, int& reachedAfter) -> Routine {
    FrameGuard guard(liveCount);
    co_await engine::NextFrame{};
    // The body is still running when this returns, and a coroutine may only be destroyed while
    // suspended. It therefore goes on to the next wait, and the engine must free it there without
    // resuming it.
    e.destroy(o);
    co_await engine::NextFrame{};
    ++reachedAfter;
  };
  owner.startRoutine(selfDestruct(engine, object, live, after));
  frames(3);
  EXPECT_EQ(live, 0);
  EXPECT_EQ(after, 0);
}

TEST_F(Routines, NestedRoutineIsAwaitedAndStoppingTheOuterEndsBoth) {
  std::vector<std::string> trace;
  int live = 0;
  auto inner = [](std::vector<std::string>& t, int& l) -> Routine {
    FrameGuard guard(l);
    t.push_back("inner begins");
    co_await engine::WaitForSeconds{0.05f};
    t.push_back("inner ends");
  };
  // The captured inner is reached through this lambda object and not through the coroutine frame,
  // so outer has to stay alive for as long as the routine can resume.
  auto outer = [inner](std::vector<std::string>& t, int& l) -> Routine {
    FrameGuard guard(l);
    co_await inner(t, l);
    t.push_back("outer continues");
    co_await inner(t, l);
    t.push_back("outer ends");
  };
  engine::RoutineHandle handle = owner.startRoutine(outer(trace, live));
  EXPECT_EQ(trace, (std::vector<std::string>{"inner begins"}));  // ran at once to its first wait
  // 3 frames are 0.05 s. In the third, the first inner ends, and the outer goes straight on to
  // begin the second without waiting for another frame.
  frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner begins", "inner ends", "outer continues", "inner begins"}));
  // The outer and the second inner; the first inner's frame is already gone.
  EXPECT_EQ(live, 2);
  handle.stop();
  // Both frames are freed inside stop(), with no step needed, and the locals they refer to are
  // still alive.
  EXPECT_EQ(live, 0);
  EXPECT_FALSE(handle.isRunning());
  frames(5);
  EXPECT_EQ(trace.size(), 4u);
}

TEST_F(Routines, StartIsRefusedOnAnInactiveObject) {
  int live = 0;
  object.setActive(false);
  // A refused start still returns a handle that can be asked; the error is logged rather than
  // thrown, and no coroutine frame is left behind.
  engine::RoutineHandle handle = owner.startRoutine(forever(live));
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(live, 0);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "cannot start"));
}

TEST_F(Routines, ExceptionInARoutineIsLoggedAndEndsIt) {
  auto failing = []() -> Routine {
    // Suspends first, so the exception is thrown while the engine resumes the routine and not
    // inside startRoutine().
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  };
  engine::RoutineHandle handle = owner.startRoutine(failing());
  frames(2);
  EXPECT_FALSE(handle.isRunning());
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "boom"));
}

TEST_F(Routines, DelayedAndRepeatingCallsFireOnTimeAndCancel) {
  std::vector<int> once;
  std::vector<int> repeat;
  const auto frame = [&] { return static_cast<int>(engine.time().frameCount()); };
  owner.invoke("Once", [&] { once.push_back(frame()); }, 0.05f);
  owner.invokeRepeating("Tick", [&] { repeat.push_back(frame()); }, 0.1f, 0.05f);
  EXPECT_TRUE(owner.isInvoking("Tick"));
  frames(18);  // 0.3 s
  EXPECT_EQ(once, (std::vector<int>{3}));
  // The first call comes after 0.1 s, in frame 6, and the rest follow every 0.05 s, or 3 frames.
  EXPECT_EQ(repeat, (std::vector<int>{6, 9, 12, 15, 18}));
  EXPECT_FALSE(owner.isInvoking("Once"));

  int live = 0;
  owner.startRoutine(forever(live));
  owner.cancelInvoke("Tick");
  // Without a name it asks about any pending call. "Once" stopped counting when it fired and
  // "Tick" was just cancelled.
  EXPECT_FALSE(owner.isInvoking());
  EXPECT_EQ(live, 1);  // cancelling calls leaves routines alone
  // Also needed before the test returns: the routine refers to the local counter, and the
  // fixture's engine outlives it.
  owner.stopAllRoutines();
  EXPECT_EQ(live, 0);
  frames(6);
  // Six more frames would have held two further ticks, so staying at 5 shows that the cancel took
  // effect.
  EXPECT_EQ(repeat.size(), 5u);
}

}  // namespace
