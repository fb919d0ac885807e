/*
 * Tests the power-up slot machine: when its reels stop, how a stopped reel deals its symbols to
 * rows, and what the static latch allows. A helper builds a hidden panel with any number of reels
 * on a seeded engine; showing it and stepping frames runs a whole spin, while the dealing tests
 * call a reel directly. The latch is set as a spin begins and outlives it, so another spin needs
 * an outside release or the panel being shown anew. The fixture sets it before a test and clears
 * it afterwards.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/pickups/Reel.h"
#include "arcade/pickups/Slots.h"
#include "platform/engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRowY = 300.0f;  // world y of every reel's visible row

// The power reel panel, hidden as in a race: reels under rectangles at kRowY, each reel a little
// below its rectangle so world and local positions differ.
struct PowerReel {
  // One reel is built per entry, with that many symbols. The seed goes to the engine, and varying
  // it varies stop times and deals.
  PowerReel(std::uint32_t seed, const std::vector<int>& symbolsPerReel)
      : engine(engine::EngineOptions{seed, {}, "test", false}) {
    panel = &engine.createObject("PowerReel");
    // Hidden before the machine is added, so nothing spins until a test shows the panel.
    panel->setActive(false);
    slots = &panel->addComponent<arcade::Slots>();
    for (std::size_t i = 0; i < symbolsPerReel.size(); ++i) {
      engine::SceneObject& row = engine.createObject("Row", &panel->transform());
      row.transform().setPosition({100.0f * static_cast<float>(i), kRowY, 0.0f});
      engine::SceneObject& strip = engine.createObject("Reel", &row.transform());
      // The strip lies at world y 300 - 40 = 260, so symbol s starts at 260 + 90 * s. Dealing in
      // local instead of world coordinates would put symbols 40 too low.
      strip.transform().setLocalPosition({0.0f, -40.0f, 0.0f});
      for (int s = 0; s < symbolsPerReel[i]; ++s) {
        engine::SceneObject& symbol = engine.createObject("Symbol", &strip.transform());
        symbol.transform().setLocalPosition({0.0f, 90.0f * static_cast<float>(s), 0.0f});
      }
      reels.push_back(&strip.addComponent<arcade::Reel>());
      slots->reel.emplace_back(*reels.back());
    }
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  // Offsets of a reel's symbols from the visible row, in child order.
  std::vector<float> rows(std::size_t reel) const {
    // World heights are used because rows are defined around the rectangle, not around the shifted
    // strip.
    std::vector<float> out;
    for (const engine::Transform* symbol : reels[reel]->transform().children()) out.push_back(symbol->position().y - kRowY);
    return out;
  }

  engine::Engine engine;
  engine::SceneObject* panel = nullptr;
  arcade::Slots* slots = nullptr;
  std::vector<arcade::Reel*> reels;
};

class SlotMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { arcade::Slots::startSpin = true; }  // left latched by an earlier race
  void TearDown() override { arcade::Slots::startSpin = false; }
};

TEST_F(SlotMachineTest, ThreeReelsStopOneAfterAnotherOneOrTwoWholeSecondsApart) {
  // Three entries so that gaps of 1 and 2 seconds index directly; entry 0 stays unused.
  std::vector<int> gapsSeen(3, 0);  // index: gap in seconds
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    PowerReel reel(seed, {8, 8, 8});
    reel.panel->setActive(true);
    reel.frames(1);
    ASSERT_EQ(reel.slots->counter, 1) << "showing the panel starts a spin despite the old latch";
    for (const arcade::Reel* r : reel.reels) ASSERT_TRUE(r->spin);
    // Taken after the frame that began the spin, so the stop times can be a frame or so off; the
    // tolerances below allow for it.
    const double started = reel.engine.time().time();
    // -1 means still spinning. It is replaced once, in the first frame that finds the reel
    // stopped.
    std::vector<double> stopped(3, -1.0);
    // Eight seconds, longer than the slowest spin of three gaps of two seconds.
    for (int frame = 0; frame < 8 * 60; ++frame) {
      reel.frames(1);
      for (std::size_t i = 0; i < 3; ++i) {
        if (stopped[i] < 0.0 && !reel.reels[i]->spin) stopped[i] = reel.engine.time().time() - started;
      }
    }
    double previous = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
      ASSERT_GE(stopped[i], 0.0) << "reel " << i << " never stopped (seed " << seed << ")";
      // The first reel's gap counts from the start, the others' from the reel before. Stops at 2,
      // 3 and 5 s give gaps of 2, 1 and 2.
      const double gap = stopped[i] - previous;
      const long whole = std::lround(gap);
      EXPECT_TRUE(whole == 1 || whole == 2) << "seed " << seed << " reel " << i << " gap " << gap;
      EXPECT_NEAR(gap, static_cast<double>(whole), 2.5 * kFrame);
      // The range check is repeated because EXPECT_TRUE does not stop the test, and a gap of 3
      // would index past the vector.
      if (whole == 1 || whole == 2) ++gapsSeen[static_cast<std::size_t>(whole)];
      previous = stopped[i];
    }
    EXPECT_GE(stopped[0], 1.0 - kFrame);
    EXPECT_LE(stopped[2], 6.0 + 2.5 * kFrame);
    EXPECT_EQ(reel.slots->counter, 1) << "one spin per release";
  }
  // Twelve seeds with three reels make 36 gaps, enough to expect both lengths among them.
  EXPECT_GT(gapsSeen[1], 0) << "a one-second gap is drawn";
  EXPECT_GT(gapsSeen[2], 0) << "a two-second gap is drawn";
}

TEST_F(SlotMachineTest, AStoppedReelDealsItsSymbolsToDistinctRows) {
  struct Case {
    int symbols;
    int placed;  // symbols put on a row
  };
  // A full strip, a short one, and one with a ninth symbol that gets no row.
  for (const Case c : {Case{8, 8}, Case{3, 3}, Case{9, 8}}) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      PowerReel reel(seed, {c.symbols});
      const std::vector<float> before = reel.rows(0);
      reel.reels[0]->RandomPosition();
      std::vector<float> rows = reel.rows(0);
      // Symbols are dealt in child order, so those given a row are the first ones.
      std::vector<float> dealt(rows.begin(), rows.begin() + c.placed);
      // Sorting brings equal rows side by side, which is where adjacent_find looks for them.
      std::sort(dealt.begin(), dealt.end());
      EXPECT_EQ(std::adjacent_find(dealt.begin(), dealt.end()), dealt.end()) << c.symbols << " symbols share a row";
      for (float y : dealt) {
        EXPECT_NE(std::find(arcade::Reel::rowOffsets.begin(), arcade::Reel::rowOffsets.end(), y),
                  arcade::Reel::rowOffsets.end())
            << y << " is no row";
      }
      for (std::size_t i = static_cast<std::size_t>(c.placed); i < rows.size(); ++i) {
        EXPECT_EQ(rows[i], before[i]) << "a symbol beyond the eighth keeps its place";
      }
      EXPECT_EQ(reel.engine.log().capture().contains(engine::LogLevel::Warning, "has more than 8 symbols"),
                c.symbols > 8);
    }
  }
}

TEST_F(SlotMachineTest, AReelWithoutItsRowRectangleDealsNothingAndSaysSo) {
  engine::Engine engine(engine::EngineOptions{1u, {}, "test", false});
  // Created without a parent, so the reel has no rectangle to measure its rows from.
  engine::SceneObject& strip = engine.createObject("LooseReel");
  engine.createObject("Symbol", &strip.transform()).transform().setPosition({0.0f, 42.0f, 0.0f});
  strip.addComponent<arcade::Reel>().RandomPosition();
  // Exact equality is right here: the symbol must not have been moved at all.
  EXPECT_EQ(strip.transform().child(0)->position().y, 42.0f);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "Reel LooseReel has no parent rectangle"));
}

TEST_F(SlotMachineTest, DealingKeepsXAndZAndDiffersBetweenSeeds) {
  std::vector<std::vector<float>> deals;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    PowerReel reel(seed, {8});
    reel.reels[0]->RandomPosition();
    for (const engine::Transform* symbol : reel.reels[0]->transform().children()) {
      // The only reel stands at x = 100 * 0, so zero is the untouched value for both coordinates.
      EXPECT_EQ(symbol->position().x, 0.0f);
      EXPECT_EQ(symbol->position().z, 0.0f);
    }
    deals.push_back(reel.rows(0));
  }
  std::sort(deals.begin(), deals.end());
  // After sorting, unique() returns begin + 1 only when all four deals are equal, so one differing
  // seed is enough to pass.
  EXPECT_NE(std::unique(deals.begin(), deals.end()), deals.begin() + 1) << "every seed dealt the same rows";
}

TEST_F(SlotMachineTest, TheLatchHoldsASpunReelUntilReleased) {
  PowerReel reel(7, {8, 8});
  reel.panel->setActive(true);
  // Two reels need at most 2 * 2 = 4 s, so after 5 s both have stopped and only the latch prevents
  // another spin.
  reel.frames(5 * 60);
  EXPECT_EQ(reel.slots->counter, 1);
  EXPECT_TRUE(arcade::Slots::startSpin) << "the latch outlives the spin";
  const std::vector<float> dealt = reel.rows(1);

  reel.slots->setEnabled(false);  // a power-up was used
  arcade::Slots::startSpin = false;  // and has ended
  // A full second with the latch released, in which an enabled machine would have spun.
  reel.frames(60);
  EXPECT_EQ(reel.slots->counter, 1) << "a disabled machine does not spin";

  reel.slots->setEnabled(true);  // the next prize box
  reel.frames(1);
  EXPECT_EQ(reel.slots->counter, 2);
  EXPECT_TRUE(reel.reels[1]->spin);
  EXPECT_NE(reel.rows(1), dealt) << "the dealt strip scrolls again";
}

TEST_F(SlotMachineTest, ASpinningStripScrollsDownAtItsSpeedAndWrapsAtZero) {
  PowerReel reel(2, {1});
  // The machine is off, so the reel spins only when the test sets its flag by hand.
  reel.slots->setEnabled(false);
  reel.panel->setActive(true);
  reel.frames(120);  // the smoothed frame time settles at 1/60
  arcade::Reel& strip = *reel.reels[0];
  engine::Transform& symbol = *strip.transform().child(0);
  symbol.setPosition({0.0f, 700.0f, 0.0f});
  reel.frames(60);
  EXPECT_NEAR(symbol.position().y, 700.0f, 0.5f) << "a reel that does not spin stays";
  strip.spin = true;
  reel.frames(30);
  // 30 frames are 0.5 s, so the symbol falls 500, from 700 to 200.
  EXPECT_NEAR(symbol.position().y, 200.0f, 1.0f) << "1000 units per second, downwards";
  reel.frames(18);
  // 18 frames are 0.3 s: 200 - 300 = -100, and the wrap adds 800, which gives 700.
  EXPECT_NEAR(symbol.position().y, 700.0f, 1.0f) << "past world y 0 the symbol goes up by 800";
  EXPECT_EQ(strip.speed, 1000);
}

}  // namespace
