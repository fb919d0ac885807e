#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/kit/Action.h"

namespace {

TEST(Action, HandlersMayUnsubscribeThemselvesAndOthersWhileItIsRaised) {
  kit::Action action;
  std::vector<int> calls;
  kit::Subscription first, second, third;
  first = action.subscribe([&] {
    calls.push_back(1);
    first.reset();   // itself: still runs this time, not again
    third.reset();   // a later one: not called even this time
  });
  second = action.subscribe([&] {
    calls.push_back(2);
    static_cast<void>(action.subscribe([&] { calls.push_back(99); }));  // dropped at once: never runs
  });
  third = action.subscribe([&] { calls.push_back(3); });
  action.invoke();
  action.invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(action.subscriberCount(), 1u);
}

TEST(Action, ASubscriptionMayOutliveItsActionAndEndsWithItsOwner) {
  int calls = 0;
  kit::Subscription kept;
  {
    kit::Action action;
    kept = action.subscribe([&] { ++calls; });
    {
      const kit::Subscription scoped = action.subscribe([&] { calls += 10; });
      action.invoke();
    }
    action.invoke();
    EXPECT_TRUE(kept.active());
  }
  EXPECT_FALSE(kept.active());
  kept.reset();  // harmless after the action is gone
  EXPECT_EQ(calls, 12);
  kit::Action empty;
  empty.invoke();  // nobody listening: nothing happens
}

}  // namespace
