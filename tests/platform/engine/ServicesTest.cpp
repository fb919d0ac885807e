// The small services every behaviour reaches: random numbers, the log, contact delivery.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"

namespace {

using engine::LogLevel;

// Integer and float draws are interleaved, so both generators must be called in the same order;
// one extra call on either side would shift the values that follow.
TEST(Random, SameSeedSameSequenceAndRangesHoldTheirBounds) {
  engine::Random a(7);
  engine::Random b(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = a.range(0, 5);
    EXPECT_EQ(x, b.range(0, 5));
    seen.insert(x);
    const float f = a.range(-1.0f, 1.0f);
    EXPECT_EQ(f, b.range(-1.0f, 1.0f));
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // The upper bound of an integer range is excluded: range(0, 5) gives 0 to 4. The float check
  // allows both ends.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(a.range(3, 3), 3);  // empty range
  // A reversed range gives its first argument back, just as the empty one does.
  EXPECT_EQ(a.range(9, 2), 9);
  engine::Engine seeded(engine::EngineOptions{.seed = 7});
  EXPECT_EQ(seeded.random().seed(), 7u);
}

TEST(Log, LinesReachTheCaptureAndTheConsoleWithTheirLevel) {
  engine::Log log;
  std::FILE* console = std::tmpfile();
  ASSERT_NE(console, nullptr);
  engine::ConsoleLogSink sink(console);
  log.addSink(sink);
  log.info("race started");
  log.warning("slow frame");
  log.error("You have more than one MessagingSystem in the scene.");
  // After this the sink gets nothing more, so the last line must be absent from the file read
  // below.
  log.removeSink(sink);
  log.info("after removal");

  EXPECT_EQ(log.capture().count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.capture().contains(LogLevel::Warning, "slow"));
  // Level and text have to match in the same entry; "slow" was written as a warning, not as info.
  EXPECT_FALSE(log.capture().contains(LogLevel::Info, "slow"));
  std::rewind(console);
  char buffer[512] = {};
  const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, console);
  std::fclose(console);
  EXPECT_EQ(std::string(buffer, n),
            "info: race started\nwarning: slow frame\nerror: You have more than one MessagingSystem in the scene.\n");
}

TEST(Log, CaptureKeepsOnlyTheMostRecentLines) {
  // Room for two entries: writing the third drops the oldest, which leaves "two" at the front.
  engine::LogCapture capture(2);
  for (const char* text : {"one", "two", "three"}) capture.write({LogLevel::Info, text});
  ASSERT_EQ(capture.entries().size(), 2u);
  EXPECT_EQ(capture.entries().front().text, "two");
}

TEST(ContactDelivery, StopsWhenACallDestroysTheObject) {
  engine::Engine engine;
  struct Pickup : engine::Behaviour {
    int* hits = nullptr;
    bool destroys = false;
    void onTriggerEnter(engine::Collider&) override {
      ++*hits;
      if (destroys) engine().destroy(sceneObject());
    }
  };
  int hits = 0;
  engine::SceneObject& coin = engine.createObject("Coin");
  auto& first = coin.addComponent<Pickup>();
  first.hits = &hits;
  first.destroys = true;
  // This second Pickup on the same coin would raise hits to 2 if delivery went on after the first
  // one destroyed the coin.
  coin.addComponent<Pickup>().hits = &hits;
  engine::Collider& car = engine.createObject("Car").addComponent<engine::Collider>();
  engine::deliverTriggerEnter(coin, car);
  EXPECT_EQ(hits, 1);
}

}  // namespace
