// Statistic updates and leaderboard pages through the real client and server.
#include "backend-client/ClientFixture.h"

namespace racing::testing {
namespace {

TEST_P(ClientTest, LeaderboardListsBestFirstWithPositionsIdsValuesAndNames) {
    // Neither the order of registration nor the alphabet matches the order of the scores, so a
    // page sorted by either would fail. Eleven players also overfill a page of nine.
    const std::vector<std::pair<std::string, int>> players = {
        {"ann", 30}, {"bob", 90}, {"cat", 0}, {"dan", 50}, {"eve", 70}, {"fay", 10},
        {"gus", 80}, {"hal", 20}, {"ivy", 60}, {"jon", 40}, {"kim", 100}};
    std::map<std::string, std::string> idOf;
    for (const auto& [name, score] : players) {
        // A client holds one session, so each player gets a client of their own and the score goes
        // to the account just registered.
        auto player = makeClient();
        const auto registered = registerUser(name + "@example.com", "secret1", name, player.get());
        ASSERT_TRUE(registered.result) << registered.report();
        idOf[name] = registered.result->playerId;
        ASSERT_TRUE(setScore(score, player.get()).result);
    }
    // The reader signs in only to be allowed to read. Having set no score, this account must not
    // appear on the board.
    ASSERT_TRUE(registerUser("reader@example.com", "secret1", "reader").result);

    const auto page = top(0, 9);
    ASSERT_TRUE(page.result) << page.report();
    const std::vector<std::pair<std::string, int>> expected = {
        {"kim", 100}, {"bob", 90}, {"gus", 80}, {"eve", 70}, {"ivy", 60},
        {"dan", 50}, {"jon", 40}, {"ann", 30}, {"hal", 20}};
    ASSERT_EQ(page.result->entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& entry = page.result->entries[i];
        // Positions count from zero over the whole board, so on the first page they equal the
        // index.
        EXPECT_EQ(entry.position, static_cast<int>(i));
        EXPECT_EQ(entry.displayName, expected[i].first);
        EXPECT_EQ(entry.playerId, idOf[expected[i].first]);
        EXPECT_EQ(entry.value, expected[i].second);
    }

    // Starts where the first page ended. Eleven scores less nine leave fay with 10 at position 9
    // and cat with 0 at position 10. A score of zero is listed, while the reader without one is
    // not, or there would be three entries.
    const auto tail = top(9, 9);
    ASSERT_TRUE(tail.result);
    ASSERT_EQ(tail.result->entries.size(), 2u);
    EXPECT_EQ(tail.result->entries[0].position, 9);
    EXPECT_EQ(tail.result->entries[1].displayName, "cat");
    EXPECT_EQ(tail.result->entries[1].value, 0);
}

// Follows two players over four updates: first sets 500, second sets 70, first drops to 70, second
// repeats 70. Among equal values the one who has held it longer ranks higher.
TEST_P(ClientTest, AnUpdateReplacesTheValueAndTiesKeepWhoReachedItFirst) {
    auto first = makeClient();
    auto second = makeClient();
    ASSERT_TRUE(registerUser("first@example.com", "secret1", "first", first.get()).result);
    ASSERT_TRUE(registerUser("second@example.com", "secret1", "second", second.get()).result);
    ASSERT_TRUE(registerUser("reader@example.com", "secret1", "reader").result);

    ASSERT_TRUE(setScore(500, first.get()).result);
    // The manual clock is moved between updates to give each a later time, so the tie is decided
    // by when 70 was reached.
    server->clock().advanceSeconds(1);
    ASSERT_TRUE(setScore(70, second.get()).result);
    ASSERT_EQ(top(0, 9).result->entries.at(0).displayName, "first");  // also fills the cache

    server->clock().advanceSeconds(1);
    ASSERT_TRUE(setScore(70, first.get()).result);  // lower than before: replaced, not kept as a best
    // Reading again after the update also shows that the page cached above is not served once a
    // score has changed.
    const auto tied = top(0, 9);
    ASSERT_TRUE(tied.result);
    ASSERT_EQ(tied.result->entries.size(), 2u);
    // Second reached 70 two seconds before first did, and so leads although first registered
    // earlier.
    EXPECT_EQ(tied.result->entries[0].displayName, "second");
    EXPECT_EQ(tied.result->entries[1].displayName, "first");
    EXPECT_EQ(tied.result->entries[1].value, 70);

    server->clock().advanceSeconds(1);
    ASSERT_TRUE(setScore(70, second.get()).result);  // the same value again does not lose the place
    EXPECT_EQ(top(0, 9).result->entries.at(0).displayName, "second");
}

// The fixture's client has not registered or logged in here, so both the write and the read must
// be refused.
TEST_P(ClientTest, StatisticsAndLeaderboardNeedASignedInPlayer) {
    const auto update = setScore(10);
    ASSERT_TRUE(update.error);
    EXPECT_EQ(update.error->httpCode, 401);
    EXPECT_EQ(update.report(), "/client/update-player-statistics: A session ticket is required");
    const auto page = top(0, 9);
    ASSERT_TRUE(page.error);
    EXPECT_EQ(page.error->errorName, "NotAuthenticated");
    // Counted over a separate connection, which shows that the refused update left no row behind.
    EXPECT_EQ(server->rows("statistics"), 0);
}

}  // namespace
}  // namespace racing::testing
