/*
 * Checks the order of work inside a frame and the two ways a run ends: the host refuses another
 * frame, or the game quits. The host, a frame service and a behaviour write to one journal, so its
 * sequence shows how they interleave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Host.h"

namespace {

// Notes each call in a shared journal; closes its window after a set number of frames.
struct RecordingHost final : host::Host {
  // Not owned: the journal has to exist for as long as frames are run.
  std::vector<std::string>* journal;
  int framesUntilClosed;
  RecordingHost(std::vector<std::string>* j, int frames) : journal(j), framesUntilClosed(frames) {}
  bool beginFrame(engine::Engine&) override {
    // Tested before anything is noted, so the refused frame leaves no "input" entry and a count of
    // 2 gives two complete frames.
    if (framesUntilClosed == 0) return false;
    --framesUntilClosed;
    journal->push_back("input");
    return true;
  }
  void endFrame(engine::Engine&) override { journal->push_back("draw"); }
  bool realTime() const override { return false; }
};

struct FrameNoter : engine::Behaviour {
  std::vector<std::string>* journal = nullptr;
  int quitAfter = -1;
  void update() override {
    journal->push_back("update");
    // A value of 30 reaches zero in the 30th update, while the default of -1 counts away from zero
    // and does not quit.
    if (--quitAfter == 0) engine().application().quit();
  }
};

TEST(FrameLoop, RunsInputServicesFrameAndDrawingInOrderUntilTheWindowCloses) {
  engine::Engine engine;
  std::vector<std::string> journal;
  engine.createObject("Noter").addComponent<FrameNoter>().journal = &journal;
  RecordingHost window(&journal, 2);
  host::FrameLoop loop(engine, window);
  loop.addFrameService([&] { journal.push_back("service"); });

  loop.run();
  EXPECT_EQ(journal, (std::vector<std::string>{"input", "service", "update", "draw", "input", "service", "update",
                                               "draw"}));
  EXPECT_FALSE(loop.stepFixed());
}

TEST(FrameLoop, HeadlessRunEndsInTheFrameTheGameQuitsWithFixedFrameTimes) {
  engine::Engine engine;
  std::vector<std::string> journal;
  FrameNoter& noter = engine.createObject("Noter").addComponent<FrameNoter>();
  noter.journal = &journal;
  noter.quitAfter = 30;
  host::HeadlessHost headless;
  host::FrameLoop loop(engine, headless);

  loop.run();
  EXPECT_EQ(journal.size(), 30u);
  EXPECT_EQ(engine.time().frameCount(), 30u);
  // 30 frames in 0.5 s means 1/60 s per frame, whatever time the run really took.
  EXPECT_NEAR(engine.time().unscaledTime(), 0.5, 1e-6);
}

}  // namespace
