/*
 * Checks that player properties given as a flat list of keys and values reach another player as a
 * single update, and that a malformed list is refused as a whole. One device writes, and a
 * listener on a second device in the same room records what arrives.
 */
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "multiplayer/lobby/OnlineExtentions.h"

namespace multiplayer::test {
namespace {

// What another player sees of the writer's property updates.
struct Updates final : rooms::RoomListener {
  std::vector<rooms::Properties> changed;
  void onPlayerPropertiesUpdate(const rooms::Player&, const rooms::Properties& keys) override {
    changed.push_back(keys);
  }
};

class OnlineExtentionsTest : public LobbyFixture {};

TEST_F(OnlineExtentionsTest, PairsTravelAsOneTableAndBadPairsWriteNothing) {
  Device& ann = other("ann");
  Device& me = game();
  ASSERT_TRUE(harness.enterRoom(ann, "room"));
  ASSERT_TRUE(harness.enterRoom(me, "room"));
  Updates seen;
  // Added once both are in the room, and removed at the end because it lives on the stack.
  ann.client->addListener(&seen);

  ASSERT_TRUE(OnlineExtentions::SetCustomProperties(client(), {rooms::Value{std::string("cn")},
                                                               rooms::Value{std::string("Sparrow")},
                                                               rooms::Value{std::string("cci")}, rooms::Value{std::int64_t{2}},
                                                               rooms::Value{std::string("ir")}, rooms::Value{false}}));
  ASSERT_TRUE(stepUntil([&] { return !seen.changed.empty(); }));
  // The extra steps give a second update time to arrive; a count of one then proves that the three
  // pairs travelled together.
  steps(10);
  ASSERT_EQ(seen.changed.size(), 1u);
  EXPECT_EQ(seen.changed[0], (rooms::Properties{{"cn", std::string("Sparrow")}, {"cci", std::int64_t{2}}, {"ir", false}}));

  ASSERT_TRUE(OnlineExtentions::SetCustomProperties(client(), "ir", true));
  ASSERT_TRUE(stepUntil([&] { return seen.changed.size() == 2; }));
  EXPECT_EQ(seen.changed[1], (rooms::Properties{{"ir", true}}));

  struct Case {
    const char* name;
    std::vector<rooms::Value> pairs;
    const char* why;
  };
  const std::string ir = "ir";
  // Three values leave "cn" without a partner, the number 1 cannot be a key, and "ir" stands twice
  // with different values.
  for (const Case& c : {Case{"odd", {ir, true, std::string("cn")}, "an odd number"},
                        Case{"key no text", {std::int64_t{1}, true}, "is no text"},
                        Case{"repeated", {ir, true, ir, false}, "given twice"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(OnlineExtentions::SetCustomProperties(client(), c.pairs));
    EXPECT_TRUE(logged(engine::LogLevel::Error, c.why));
  }
  // The count stays at the two good writes, so not even the valid pair of the odd list was sent.
  steps(30);
  EXPECT_EQ(seen.changed.size(), 2u);
  ann.client->removeListener(&seen);
}

}  // namespace
}  // namespace multiplayer::test
