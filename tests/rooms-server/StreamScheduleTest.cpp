// The server-clock ticks owners write their streams on.
#include <gtest/gtest.h>

#include "platform/rooms/client/StreamSchedule.h"

using namespace rooms;

// Ticks round down, not towards zero: -14 less phase 37 is -51, and over 50 that gives -2, where
// plain division would give -1. Likewise 1036 less 37 is 999, and over 33 gives 30.
TEST(StreamScheduleTest, TicksChangeOncePerPeriodOnEitherSideOfZero) {
  struct Case {
    std::int64_t serverUs, phaseUs, periodUs, tick;
  };
  for (const Case& c : {Case{0, 0, 50, 0}, Case{49, 0, 50, 0}, Case{50, 0, 50, 1}, Case{36, 37, 50, -1},
                        Case{37, 37, 50, 0}, Case{-13, 37, 50, -1}, Case{-14, 37, 50, -2}, Case{1036, 37, 33, 30}}) {
    EXPECT_EQ(streamTick(c.serverUs, c.phaseUs, c.periodUs), c.tick)
        << c.serverUs << " us, phase " << c.phaseUs << ", period " << c.periodUs;
  }
}

TEST(StreamScheduleTest, EveryPlayerOfARoomAgreesOnItsPhaseAndRoomsSpreadOverThePeriod) {
  // The second name is put together at run time, so equal text alone must give the same phase.
  EXPECT_EQ(streamPhaseUs("load-7", 50'000), streamPhaseUs(std::string("load-") + "7", 50'000));
  std::vector<int> perSlot(50, 0);
  for (int room = 0; room < 1000; ++room) {
    std::int64_t phase = streamPhaseUs("load-" + std::to_string(room), 50'000);
    ASSERT_GE(phase, 0);
    ASSERT_LT(phase, 50'000);
    perSlot[static_cast<std::size_t>(phase / 1000)]++;
  }
  // An even spread would be 20 rooms a slot, so more than 5 leaves room for chance.
  for (int count : perSlot) EXPECT_GT(count, 5) << "1000 rooms over fifty 1 ms slots";
}
