/*
 * Turns the asynchronous client into blocking calls for tests. Each helper starts a request, has
 * its outcome written into a local Ended through two callbacks, and polls until the callback has
 * run. The helpers share the fixture's client, and those with a target parameter can act as
 * another player instead. Server and client are created anew in SetUp, so no account or score
 * carries over between tests.
 */
#pragma once

#include "backend-harness/TestServer.h"
#include "platform/backend/HttpBackendClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace racing::testing {

// The client against a real server on a free loopback port, once per storage.
class ClientTest : public ::testing::TestWithParam<Storage> {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, and GoogleTest then leaves out the test body, so a
        // skipped test never touches the null server and client.
        if (GetParam() == Storage::Postgres && !postgresUnavailable().empty()) {
            GTEST_SKIP() << postgresUnavailable();
        }
        // The server must be running before makeClient(), which reads its base URL and title id.
        // With port 0 in the settings the URL is not known earlier.
        server = std::make_unique<TestServer>(GetParam(), adjust());
        client = makeClient();
    }

    // A suite may change the server's settings before it starts.
    virtual std::function<void(server::ServerSettings&, server::ServerParts&)> adjust() { return {}; }

    std::unique_ptr<backend::HttpBackendClient> makeClient() const {
        return std::make_unique<backend::HttpBackendClient>(
            backend::BackendClientSettings{server->baseUrl(), server->settings().titleId, "", std::chrono::seconds(10)});
    }

    // What one call ended with: exactly one of the two is set.
    template <class Result>
    struct Ended {
        std::optional<Result> result;
        std::optional<backend::BackendError> error;
        int callbacks = 0;
        std::string report() const { return error ? backend::errorReport(*error) : ""; }
    };

    // Both callbacks keep a reference to `ended`, so it must stay in place until one of them has
    // run. Counting the callbacks lets a test notice a call that was answered twice.
    template <class Result>
    static std::pair<backend::OnSuccess<Result>, backend::OnFailure> record(Ended<Result>& ended) {
        return {[&ended](const Result& result) {
                    ended.result = result;
                    ++ended.callbacks;
                },
                [&ended](const backend::BackendError& error) {
                    ended.error = error;
                    ++ended.callbacks;
                }};
    }

    // Drives poll() like a frame loop until `calls` callbacks have run.
    static void pump(backend::HttpBackendClient& target, int calls = 1) {
        int ran = 0;
        while (ran < calls) {
            // waitForResult only waits; the callbacks run in poll(). ASSERT_TRUE needs a function
            // returning void, which is why a timeout is reported here and not through a return
            // value.
            ASSERT_TRUE(target.waitForResult(std::chrono::seconds(20))) << "no answer from the server";
            // One poll() may run several callbacks, so three calls can end as 2 + 1 or as 3 at
            // once.
            ran += target.poll();
        }
    }

    Ended<backend::RegisterResult> registerUser(const std::string& email, const std::string& password,
                                                const std::string& name, backend::HttpBackendClient* target = nullptr) {
        backend::HttpBackendClient& use = target ? *target : *client;
        Ended<backend::RegisterResult> ended;
        auto [ok, fail] = record(ended);
        use.registerUser(email, password, name, ok, fail);
        pump(use);
        return ended;
    }

    Ended<backend::LoginResult> login(const std::string& email, const std::string& password,
                                      backend::HttpBackendClient* target = nullptr) {
        backend::HttpBackendClient& use = target ? *target : *client;
        Ended<backend::LoginResult> ended;
        auto [ok, fail] = record(ended);
        use.loginWithEmail({email, password, true, true}, ok, fail);
        pump(use);
        return ended;
    }

    Ended<backend::Done> setScore(int value, backend::HttpBackendClient* target = nullptr) {
        backend::HttpBackendClient& use = target ? *target : *client;
        Ended<backend::Done> ended;
        auto [ok, fail] = record(ended);
        // Writes the same statistic that top() reads, so a score set here shows up on the pages
        // read there.
        use.updatePlayerStatistics({{backend::kLeaderboardStatistic, value}}, ok, fail);
        pump(use);
        return ended;
    }

    Ended<backend::LeaderboardResult> top(int start, int count) {
        Ended<backend::LeaderboardResult> ended;
        auto [ok, fail] = record(ended);
        client->getLeaderboard(backend::kLeaderboardStatistic, start, count, ok, fail);
        pump(*client);
        return ended;
    }

    std::unique_ptr<TestServer> server;
    // Declared after the server and therefore destroyed before it.
    std::unique_ptr<backend::HttpBackendClient> client;
};

// The report split as the sign-in and sign-up screens split it: at every line break and colon.
std::vector<std::string> screenPieces(const std::string& report);

}  // namespace racing::testing
