/*
 * Checks the small helpers for optional callbacks and for arrays: a missing callback is skipped, a
 * bad index or null array gives a default value, and a random draw from nothing also logs an
 * error.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ActionExtentions.h"
#include "foundation/ArrayExtensions.h"
#include "platform/engine/Engine.h"

namespace {

using foundation::ActionExtentions::SafeInvoke;
using foundation::ArrayExtensions::GetSafe;
using foundation::ArrayExtensions::RandomChoice;

TEST(ActionExtentions, CallsOnlyAPresentCallback) {
  std::function<void()> none;
  std::function<void(int, const std::string&)> missing;
  // Calling an empty std::function directly would throw std::bad_function_call, so getting past
  // these two lines is the check.
  SafeInvoke(none);
  SafeInvoke(missing, 1, std::string("x"));

  std::string seen;
  std::function<void(int, const std::string&)> present = [&](int n, const std::string& s) {
    seen = std::to_string(n) + s;
  };
  SafeInvoke(present, 7, std::string("up"));
  EXPECT_EQ(seen, "7up");
}

TEST(ArrayExtensions, GetSafeGivesTheDefaultOutsideTheArray) {
  const std::vector<int> numbers{4, 5, 6};
  const std::vector<std::string> names{"a", "b"};
  const std::array<float, 2> fixed{1.5f, 2.5f};
  EXPECT_EQ(GetSafe(numbers, 0), 4);
  EXPECT_EQ(GetSafe(numbers, 2), 6);
  EXPECT_EQ(GetSafe(numbers, 3), 0);
  EXPECT_EQ(GetSafe(numbers, -1), 0);
  // The indexes just outside both ends, -1 and 2 for two names, give an empty string.
  const std::vector<std::pair<int, std::string>> nameCases{{-1, ""}, {0, "a"}, {1, "b"}, {2, ""}};
  for (const auto& [index, expected] : nameCases) EXPECT_EQ(GetSafe(names, index), expected) << index;
  EXPECT_EQ(GetSafe(fixed, 1), 2.5f);
  // The pointer form accepts null and treats it like an index out of range.
  EXPECT_EQ(GetSafe(static_cast<const std::vector<int>*>(nullptr), 0), 0);
  EXPECT_EQ(GetSafe(&numbers, 1), 5);
}

TEST(ArrayExtensions, RandomChoiceDrawsEveryEntryAndRefusesEmptyLists) {
  // RandomChoice is not passed an engine, yet its errors are read from this one's log, so the
  // engine has to exist before the first draw. The fixed seed makes the draws repeatable.
  engine::EngineOptions options;
  options.seed = 7;
  engine::Engine engine(options);
  EXPECT_EQ(RandomChoice(std::vector<std::string>{"only"}), "only");

  const std::vector<int> list{1, 2, 3, 4};
  std::set<int> drawn;
  // With 200 even draws from four entries, the chance of missing one is negligible.
  for (int i = 0; i < 200; ++i) drawn.insert(RandomChoice(list));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(engine.log().capture().count(engine::LogLevel::Error), 0u);

  EXPECT_EQ(RandomChoice(std::vector<int>{}), 0);
  // Null and empty lists each log one error, which gives the count of 2 below.
  EXPECT_EQ(RandomChoice(static_cast<const std::vector<std::string>*>(nullptr)), "");
  EXPECT_EQ(engine.log().capture().count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "List is null or empty"));
}

}  // namespace
