// The client's own behaviour: callbacks only inside poll(), forgetting credentials, a server that
// cannot be reached.
#include "backend-client/ClientFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace racing::testing {
namespace {

using ::testing::StartsWith;

// Three updates are started without polling. Waiting for a result must leave the counter at 0, and
// only pump() may raise it to 3, with the success callbacks on the thread that called poll().
TEST_P(ClientTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
    ASSERT_TRUE(registerUser("poll@example.com", "secret1", "poll").result);
    const std::thread::id frameLoop = std::this_thread::get_id();
    int calls = 0;
    bool rightThread = true;
    for (int i = 0; i < 3; ++i) {
        client->updatePlayerStatistics(
            {{"Brevant", i}},
            [&](const backend::Done&) {
                ++calls;
                rightThread = rightThread && std::this_thread::get_id() == frameLoop;
            },
            [&](const backend::BackendError&) { ++calls; });
    }
    // A finished call waits for poll(): its callback has not run on the worker.
    ASSERT_TRUE(client->waitForResult(std::chrono::seconds(20)));
    EXPECT_EQ(calls, 0);
    pump(*client, 3);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(rightThread);
    // Each callback has been delivered once, so another poll() finds nothing to run.
    EXPECT_EQ(client->poll(), 0);
}

TEST_P(ClientTest, WaitingUntilAnsweredCoversEveryCallInFlight) {
    ASSERT_TRUE(registerUser("wait@example.com", "secret1", "waiter").result);
    // The registration was already answered and polled. With nothing in flight even a wait of zero
    // milliseconds succeeds.
    EXPECT_TRUE(client->waitUntilAnswered(std::chrono::milliseconds(0)));
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        client->updatePlayerStatistics(
            {{"Brevant", i}}, [&](const backend::Done&) { ++calls; }, [&](const backend::BackendError&) { ++calls; });
    }
    // waitForResult may return after the first answer, but this wait ends only when all three are
    // in, so the single poll() below must deliver 3.
    ASSERT_TRUE(client->waitUntilAnswered(std::chrono::seconds(20)));
    EXPECT_EQ(client->poll(), 3);
    EXPECT_EQ(calls, 3);
}

TEST_P(ClientTest, ForgettingCredentialsSignsOutAtOnceEvenWithALogInInFlight) {
    ASSERT_TRUE(registerUser("forget@example.com", "secret1", "forget").result);
    ASSERT_TRUE(client->isSignedIn());
    client->forgetAllCredentials();
    EXPECT_FALSE(client->isSignedIn());
    // Without a session the update has to end in the failure callback; the error is read directly
    // because a result here would already be wrong.
    EXPECT_EQ(setScore(5).error->errorName, "NotAuthenticated");

    Ended<backend::LoginResult> late;
    auto [ok, fail] = record(late);
    client->loginWithEmail({"forget@example.com", "secret1", false, false}, ok, fail);
    // Runs after the log-in has started but before any poll(), so the answer is delivered to a
    // client that has since been told to forget its credentials.
    client->forgetAllCredentials();
    pump(*client);
    ASSERT_TRUE(late.result);  // the call itself succeeded ...
    EXPECT_FALSE(client->isSignedIn());  // ... but its ticket was dropped
}

TEST_P(ClientTest, AnUnreachableServerEndsInTheFailureCallback) {
    // The URL has to be copied first: after reset() there is no server object left to ask, and
    // nothing of this test listens on that port.
    const std::string url = server->baseUrl();
    server.reset();
    backend::HttpBackendClient offline({url, "TEST1", "", std::chrono::seconds(2)});
    Ended<backend::LoginResult> ended;
    auto [ok, fail] = record(ended);
    offline.loginWithEmail({"a@example.com", "secret1", false, false}, ok, fail);
    pump(offline);
    ASSERT_TRUE(ended.error);
    EXPECT_EQ(ended.callbacks, 1);
    // Zero stands for no HTTP answer at all, as opposed to an error status sent by the server.
    EXPECT_EQ(ended.error->httpCode, 0);
    EXPECT_THAT(ended.report(), StartsWith("/client/login-with-email: Could not reach the accounts server ("));
    // The only separator allowed is the colon after the path. A colon in the bracketed reason, as
    // in a full URL, would give a third piece and upset the screens that split the report.
    EXPECT_EQ(screenPieces(ended.report()).size(), 2u);
}

}  // namespace
}  // namespace racing::testing
