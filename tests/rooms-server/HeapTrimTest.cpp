// Memory goes back to the system after a crowd leaves, not on every small departure.
#include <gtest/gtest.h>

#include <vector>

#include "servers/rooms/HeapTrim.h"

namespace rooms::server {
namespace {

// Each case replays connection counts into a fresh HeapTrim and counts the callback. In the slow
// drain a quarter of the peak of 1000 is 250: 800 is only 200 down, 740 is 260 down and brings the
// one trim, and 700 is 40 below that, too little for another.
TEST(HeapTrimTest, TrimsOnceAfterAQuarterOfTheConnectionsHaveGone) {
  struct Case {
    const char* what;
    std::vector<std::size_t> counts;
    int trims;
  };
  // A repeated low count, as in 10 then 10, must not trim again, while a return to 4000 makes the
  // next departure count afresh.
  for (const Case& c : {
           Case{"a crowd that leaves", {4000, 3900, 10, 10}, 1},
           Case{"a crowd that leaves in two waves", {4000, 2000, 2000, 10}, 2},
           Case{"then another", {4000, 10, 4000, 0}, 2},
           Case{"a few leave, a few come", {400, 380, 400, 350, 400}, 0},
           Case{"small servers never trim", {60, 0, 60, 0}, 0},
           Case{"a slow drain counts from the highest", {1000, 900, 800, 740, 700}, 1},
       }) {
    int trims = 0;
    HeapTrim trim([&] { ++trims; });
    for (std::size_t count : c.counts) trim.observe(count);
    EXPECT_EQ(trims, c.trims) << c.what;
  }
}

}  // namespace
}  // namespace rooms::server
