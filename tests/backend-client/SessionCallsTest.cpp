// The client's room-ticket call and its sign-out on the server, against a real server.
#include "backend-client/ClientFixture.h"

#include "platform/tickets/KeyFiles.h"
#include "platform/tickets/KeyText.h"
#include "platform/tickets/RoomTicket.h"

#include <thread>

namespace racing::testing {
namespace {

// Gives the server a folder for its room-ticket keys and remembers the path, so a test can check a
// ticket's signature with the key the server used.
class SessionCalls : public ClientTest {
protected:
    std::function<void(server::ServerSettings&, server::ServerParts&)> adjust() override {
        // Runs before the server is built, so the key folder is in its settings from the start.
        // The name is the outbox path with "-keys" added, which puts it beside the outbox.
        return [this](server::ServerSettings& settings, server::ServerParts&) {
            keyFolder = settings.outboxFolder + "-keys";
            settings.roomTicketKeyFolder = keyFolder;
        };
    }

    // The two callbacks write into `ended`, so the client is pumped before it is returned; the
    // caller then finds either a result or an error there.
    Ended<backend::RoomTicketResult> roomTicket(const std::string& sessionKey) {
        Ended<backend::RoomTicketResult> ended;
        auto [ok, fail] = record(ended);
        client->getRoomTicket("local", sessionKey, ok, fail);
        pump(*client);
        return ended;
    }

    std::string keyFolder;
};

TEST_P(SessionCalls, ASignedInPlayerGetsARoomTicketForTheRegionAndTheSessionKey) {
    // Any 32 bytes would do; the same text has to come back out of the ticket's claims at the end.
    const std::string sessionKey = tickets::toBase64Url(std::vector<std::uint8_t>(32, 3));
    // Nobody is signed in yet, so this first request must be refused.
    EXPECT_EQ(roomTicket(sessionKey).error->errorName, "NotAuthenticated");
    ASSERT_TRUE(registerUser("tickets@example.com", "secret1", "Ticketed").result);
    const auto ended = roomTicket(sessionKey);
    ASSERT_TRUE(ended.result) << ended.report();
    // This has to load the pair the server already stored. A newly made pair would not match the
    // ticket's signature, and the check below would fail.
    const auto pair = tickets::loadOrCreateKeyPair(keyFolder);
    ASSERT_TRUE(pair.key) << pair.error;
    // The ticket is checked as of just before its own expiry, so the result does not hang on the
    // machine's clock.
    const auto check = tickets::verifyTicket(ended.result->ticket, pair.key->publicKey,
                                             {"racing", "local", ended.result->expiresAt - 1});
    ASSERT_TRUE(check) << tickets::toString(check.refusal);
    EXPECT_EQ(check.claims->displayName, "Ticketed");
    EXPECT_EQ(tickets::toBase64Url(check.claims->sessionKey), sessionKey);
}

// Forgetting is immediate on the client; the session's end on the server follows without anyone
// waiting for it, and no callback comes of it.
TEST_P(SessionCalls, ForgettingCredentialsEndsTheSessionOnTheServerWithoutACallback) {
    // Registering also signs the player in, which is why one session row exists before anything is
    // forgotten.
    ASSERT_TRUE(registerUser("leaving@example.com", "secret1", "leaving").result);
    ASSERT_EQ(server->rows("sessions"), 1);
    client->forgetAllCredentials();
    EXPECT_FALSE(client->isSignedIn());
    // The table is read every 10 ms for up to ten seconds. Running out of time is not an error
    // here; the row count checked after the loop then fails the test.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server->rows("sessions") != 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(server->rows("sessions"), 0);
    // A poll that returns 0 had no callback to run, so the sign-out stayed silent.
    EXPECT_EQ(client->poll(), 0);
}

INSTANTIATE_TEST_SUITE_P(Storage, SessionCalls, ::testing::Values(Storage::Sqlite, Storage::Postgres),
                         [](const auto& param) { return storageName(param.param); });

}  // namespace
}  // namespace racing::testing
