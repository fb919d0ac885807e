/*
 * Runs the backend as a separate process, unlike the suites that host it in the test program. The
 * first test takes it through start, one real client call and stop; the second checks a start that
 * fails. Files go to a temporary folder that is declared before the process object and so is
 * removed after it.
 */
#include "backend-harness/TestServer.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/LocalServerProcess.h"

#include <gtest/gtest.h>

namespace racing::testing {
namespace {

TEST(LocalServerProcess, StartsAHealthyServerThatTheClientCanUseAndStopsItCleanly) {
    TestDatabase folder(Storage::Sqlite);
    backend::LocalServerOptions options;
    options.program = RACING_BACKEND_PROGRAM;
    options.databasePath = (folder.folder() / "local.sqlite").string();
    options.outboxFolder = (folder.folder() / "outbox").string();
    options.logFile = (folder.folder() / "server.log").string();
    // The title id has to match the one given to the client below. The argon2 values keep password
    // hashing cheap.
    options.extraArgs = {"--title-id", "LOCAL", "--argon2-passes", "1", "--argon2-memory-kib", "8"};
    backend::LocalServerProcess server(options);
    server.start();
    // rfind with position 0 only tests the beginning, so any port is accepted.
    ASSERT_EQ(server.url().rfind("http://127.0.0.1:", 0), 0u) << server.url();

    backend::HttpBackendClient client({server.url(), "LOCAL", "", std::chrono::seconds(10)});
    bool created = false;
    // No failure callback is given, so a failed log-in shows as `created` staying false.
    client.loginWithCustomId("local-player", true, [&](const backend::LoginResult& result) { created = result.newlyCreated; },
                             nullptr);
    ASSERT_TRUE(client.waitForResult(std::chrono::seconds(20)));
    EXPECT_EQ(client.poll(), 1);
    EXPECT_TRUE(created);
    EXPECT_EQ(server.stop(), 0);
}

TEST(LocalServerProcess, AProgramThatDoesNotStartIsAClearError) {
    TestDatabase folder(Storage::Sqlite);
    backend::LocalServerOptions options;
    options.program = (folder.folder() / "no-such-program").string();
    options.databasePath = (folder.folder() / "local.sqlite").string();
    options.outboxFolder = (folder.folder() / "outbox").string();
    backend::LocalServerProcess server(options);
    EXPECT_THROW(server.start(), std::runtime_error);
    // A failed start must not leave behind a URL that callers could take for a running server.
    EXPECT_TRUE(server.url().empty());
}

}  // namespace
}  // namespace racing::testing
