// The network condition's datagram queue and the client's server-clock estimate.
#include <gtest/gtest.h>

#include "platform/rooms/client/ShapedQueue.h"
#include "platform/rooms/client/TimeSync.h"

namespace rooms {
namespace {

std::vector<std::uint8_t> datagram(int i) { return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)}; }

TEST(NetworkConditionTest, LossDelayAndJitterFollowTheSettingAndTheSeed) {
  const NetworkCondition condition{100, 20, 20.0, 7};
  ShapedQueue first(condition), second(condition);
  std::vector<bool> keptFirst, keptSecond;
  for (int i = 0; i < 5000; ++i) {
    keptFirst.push_back(first.push(datagram(i), i));
    keptSecond.push_back(second.push(datagram(i), i));
  }
  EXPECT_EQ(keptFirst, keptSecond);  // same seed, same fate
  double lost = 1.0 - static_cast<double>(first.heldCount()) / 5000;
  EXPECT_NEAR(lost, 0.20, 0.02);
  EXPECT_EQ(first.droppedCount(), 5000 - first.heldCount());

  // Nothing is due before its delay; everything is due by delay plus jitter; due order is kept.
  std::size_t early = 0;
  first.popDue(99, [&](auto) { ++early; });
  EXPECT_EQ(early, 0u);
  std::size_t delivered = 0;
  first.popDue(5000 + 119, [&](auto) { ++delivered; });
  EXPECT_EQ(delivered + early, static_cast<std::size_t>(std::count(keptFirst.begin(), keptFirst.end(), true)));
  EXPECT_EQ(first.heldCount(), 0u);

  ShapedQueue other(NetworkCondition{100, 20, 20.0, 8});
  std::vector<bool> keptOther;
  for (int i = 0; i < 5000; ++i) keptOther.push_back(other.push(datagram(i), i));
  EXPECT_NE(keptOther, keptFirst);
}

TEST(NetworkConditionTest, AClearLinePassesEverythingAtOnceInOrder) {
  ShapedQueue queue;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(queue.push(datagram(i), 50));
  std::vector<int> order;
  queue.popDue(50, [&](std::span<const std::uint8_t> d) { order.push_back(d[0]); });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(NetworkConditionTest, ServerClockComesFromTheShortestRoundTrip) {
  TimeSync sync;
  EXPECT_FALSE(sync.synchronised());
  // Server runs 1000 ms ahead. A slow reply (round trip 200, asymmetric) would suggest a wrong offset.
  sync.addSample(0, 1180, 200);    // estimate: 1180 + 100 - 200 = offset 1080
  sync.addSample(300, 1302, 304);  // round trip 4: offset 1302 + 2 - 304 = 1000
  sync.addSample(400, 1450, 500);  // round trip 100: offset 1000 + 0 ... 1450 + 50 - 500 = 1000
  EXPECT_TRUE(sync.synchronised());
  EXPECT_EQ(sync.serverTime(600), 1600);
  sync.addSample(700, 500, 600);  // a reply before its request is ignored
  EXPECT_EQ(sync.serverTime(600), 1600);
}

}  // namespace
}  // namespace rooms
