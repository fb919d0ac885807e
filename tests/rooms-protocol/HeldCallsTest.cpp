// Remote calls held for a network view that cannot hear them yet: in order, bounded by count and
// age per view, and every call that goes unheard reported once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rooms/client/HeldCalls.h"

namespace rooms {
namespace {

struct Recorded {
  std::vector<std::string> dropped;  // "view:method"
  HeldCalls held{[this](int viewId, const HeldCalls::Call& call, const std::string&) {
    dropped.push_back(std::to_string(viewId) + ":" + call.method);
  }};
};

std::vector<std::string> methods(const std::vector<HeldCalls::Call>& calls) {
  std::vector<std::string> names;
  for (const auto& call : calls) names.push_back(call.method);
  return names;
}

TEST(HeldCallsTest, AViewTakesItsOwnCallsInOrderOnce) {
  Recorded r;
  r.held.hold(1001, {"Oil", {}, 1, 0});
  r.held.hold(2001, {"Lap", {}, 2, 0});
  r.held.hold(1001, {"Ghost", {}, 1, 10});
  EXPECT_EQ(methods(r.held.take(1001, 100)), (std::vector<std::string>{"Oil", "Ghost"}));
  EXPECT_TRUE(r.held.take(1001, 100).empty());
  EXPECT_EQ(r.held.count(2001), 1u);
  EXPECT_TRUE(r.dropped.empty());
}

TEST(HeldCallsTest, CallsPastTheLimitsOrWithTheirViewGoAndAreReported) {
  Recorded r;
  for (std::size_t i = 0; i < HeldCalls::MaxPerView + 2; ++i) r.held.hold(1001, {"m" + std::to_string(i), {}, 1, 0});
  EXPECT_EQ(r.held.count(1001), HeldCalls::MaxPerView);
  EXPECT_EQ(r.dropped, (std::vector<std::string>{"1001:m16", "1001:m17"})) << "the newest go, the order stands";

  r.dropped.clear();
  r.held.hold(2001, {"late", {}, 2, HeldCalls::KeepMs});
  r.held.expire(HeldCalls::KeepMs);  // exactly the keep time is still kept
  EXPECT_TRUE(r.dropped.empty());
  const auto taken = r.held.take(2001, HeldCalls::KeepMs + 1);  // the view 1001 calls are older than that
  EXPECT_EQ(methods(taken), (std::vector<std::string>{"late"}));
  EXPECT_EQ(r.dropped.size(), HeldCalls::MaxPerView);
  EXPECT_EQ(r.held.count(1001), 0u);

  r.dropped.clear();
  r.held.hold(3001, {"a", {}, 3, 0});
  r.held.hold(4001, {"b", {}, 4, 0});
  r.held.drop(3001, "destroyed");
  EXPECT_EQ(r.dropped, (std::vector<std::string>{"3001:a"}));
  r.held.dropAll("left");
  EXPECT_EQ(r.dropped, (std::vector<std::string>{"3001:a", "4001:b"}));
  EXPECT_EQ(r.held.count(4001), 0u);
}

}  // namespace
}  // namespace rooms
