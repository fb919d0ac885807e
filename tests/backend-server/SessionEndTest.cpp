// Signing out on the server, and the room tickets a signed-in session can have, over HTTP.
#include "backend-harness/TestServer.h"

#include "platform/tickets/KeyFiles.h"
#include "platform/tickets/KeyText.h"
#include "platform/tickets/RoomTicket.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace racing::testing {
namespace {

using nlohmann::json;

// Thirty-two bytes, each with the value 7, as the text a client sends. The tests compare this text
// with the key in a verified ticket, and cut it short to make a bad one.
const std::string kSessionKey = tickets::toBase64Url(std::vector<std::uint8_t>(32, 7));

// Each test gets its own server with an account already registered and signed in; ticket and
// playerId come from that registration.
class SessionEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback adjusts the settings the server is built with and keeps the key folder in a
        // member, so a test can open the same key files the server uses.
        server = std::make_unique<TestServer>(Storage::Sqlite, [this](server::ServerSettings& settings, server::ServerParts&) {
            keyFolder = settings.outboxFolder + "-keys";
            settings.roomTicketKeyFolder = keyFolder;
            settings.roomAppId = "racing-test";
            settings.roomTicketLifetimeSeconds = 60;
        });
        const RawAnswer registered = call("/client/register",
                                          {{"Email", "ace@example.com"}, {"Password", "secret1"}, {"Username", "Ace"}});
        // Stops before the body is parsed for fields a refusal would not have. A fatal failure in
        // SetUp also keeps the test body from running.
        ASSERT_EQ(registered.status, 200);
        ticket = json::parse(registered.body)["Data"]["SessionTicket"];
        playerId = json::parse(registered.body)["Data"]["PlayerId"];
    }

    // The body is taken by value, so adding TitleId leaves the caller's JSON as it was. With
    // withTicket left empty the call stands for a client that is not signed in.
    RawAnswer call(const std::string& path, json body, const std::string& withTicket = "") {
        body["TitleId"] = "TEST1";
        return postJson(server->baseUrl(), path, body.dump(), withTicket);
    }
    RawAnswer roomTicket(const std::string& withTicket, const std::string& region = "eu") {
        return call("/client/get-room-ticket", {{"Region", region}, {"SessionKey", kSessionKey}}, withTicket);
    }
    // An answer without an Error field gives an empty string, so a comparison with an expected
    // error fails with a readable message instead of throwing.
    static std::string errorOf(const RawAnswer& answer) { return json::parse(answer.body).value("Error", ""); }

    // Declared before server, so it is destroyed after it.
    std::string keyFolder;
    std::unique_ptr<TestServer> server;
    std::string ticket;
    std::string playerId;
};

TEST_F(SessionEnd, ARoomTicketCarriesTheAccountAndVerifiesWithThePublicKeyMadeOnFirstStart) {
    // Opens the folder the server was given. A pair that is not the server's own would make the
    // verification below fail, which is how the test shows that both use the same key.
    const auto pair = tickets::loadOrCreateKeyPair(keyFolder);
    ASSERT_TRUE(pair.key) << pair.error;
    const RawAnswer answer = roomTicket(ticket);
    ASSERT_EQ(answer.status, 200) << answer.body;
    const json data = json::parse(answer.body)["Data"];
    // Ticket times are in whole seconds, so the division drops the fraction: 1,000,900,000
    // microseconds become 1000, and the 60 second lifetime from SetUp gives an expiry of 1060.
    const std::int64_t now = server->clock().nowMicros() / 1'000'000;
    const auto check = tickets::verifyTicket(data["RoomTicket"].get<std::string>(), pair.key->publicKey,
                                             {"racing-test", "eu", now});
    // Fatal, because the lines below read through check.claims.
    ASSERT_TRUE(check) << tickets::toString(check.refusal);
    EXPECT_EQ(check.claims->accountId, playerId);
    EXPECT_EQ(check.claims->displayName, "Ace");
    EXPECT_EQ(check.claims->expiresAt, now + 60);
    EXPECT_EQ(data["ExpiresAt"], now + 60);
    EXPECT_EQ(tickets::toBase64Url(check.claims->sessionKey), kSessionKey);
    // Another ticket for the same asks differs: a fresh nonce every time.
    EXPECT_NE(json::parse(roomTicket(ticket).body)["Data"]["RoomTicket"], data["RoomTicket"]);
}

TEST_F(SessionEnd, ARoomTicketNeedsASignedInSessionAndAWellFormedRequest) {
    struct Case {
        const char* what;
        std::string sessionTicket;
        json body;
        int status;
        const char* error;
    };
    // Each row spoils one thing in an otherwise good request, so the expected error can have only
    // that cause. Session faults give 401 and parameter faults 400. Cutting four Base64 characters
    // removes three bytes, which leaves a 29 byte key instead of 32.
    const std::vector<Case> cases = {
        {"no session ticket", "", {{"Region", "eu"}, {"SessionKey", kSessionKey}}, 401, "NotAuthenticated"},
        {"unknown session", std::string(64, 'a'), {{"Region", "eu"}, {"SessionKey", kSessionKey}}, 401, "InvalidSessionTicket"},
        {"no region", ticket, {{"SessionKey", kSessionKey}}, 400, "InvalidParams"},
        {"region with a blank", ticket, {{"Region", "e u"}, {"SessionKey", kSessionKey}}, 400, "InvalidParams"},
        {"short session key", ticket, {{"Region", "eu"}, {"SessionKey", kSessionKey.substr(4)}}, 400, "InvalidParams"},
        {"session key not text", ticket, {{"Region", "eu"}, {"SessionKey", 12}}, 400, "InvalidParams"},
    };
    for (const Case& c : cases) {
        const RawAnswer answer = call("/client/get-room-ticket", c.body, c.sessionTicket);
        EXPECT_EQ(answer.status, c.status) << c.what;
        // errorOf returns a std::string, so this compares the text and not two pointers.
        EXPECT_EQ(errorOf(answer), c.error) << c.what;
    }
}

TEST_F(SessionEnd, ASignedOutTicketIsRefusedByEveryCallAndGetsNoRoomTicket) {
    // A second session of the same account, opened before the first signs out. It shows later that
    // signing out ends one session and not the account's others.
    const std::string other = json::parse(call("/client/login-with-email",
                                               {{"Email", "ace@example.com"}, {"Password", "secret1"}}).body)["Data"]["SessionTicket"];
    EXPECT_EQ(call("/client/get-leaderboard", {{"StatisticName", "Brevant"}, {"StartPosition", 0}, {"MaxResultsCount", 5}},
                   ticket).status, 200);  // checked once, so the server holds it as known
    ASSERT_EQ(call("/client/sign-out", json::object(), ticket).status, 200);

    // The bodies are all valid, so a 401 can only come from the session ticket; the same bodies
    // must give 200 with the other session.
    const std::vector<std::pair<std::string, json>> signedInCalls = {
        {"/client/get-leaderboard", {{"StatisticName", "Brevant"}, {"StartPosition", 0}, {"MaxResultsCount", 5}}},
        {"/client/update-player-statistics", {{"Statistics", json::array({{{"StatisticName", "Brevant"}, {"Value", 1}}})}}},
        {"/client/get-room-ticket", {{"Region", "eu"}, {"SessionKey", kSessionKey}}},
    };
    for (const auto& [path, body] : signedInCalls) {
        const RawAnswer answer = call(path, body, ticket);
        EXPECT_EQ(answer.status, 401) << path;
        EXPECT_EQ(errorOf(answer), "InvalidSessionTicket") << path;
        EXPECT_EQ(call(path, body, other).status, 200) << path << " with the account's other session";
    }
    // Signing out again, or with no such ticket, is no error; without one it is.
    EXPECT_EQ(call("/client/sign-out", json::object(), ticket).status, 200);
    EXPECT_EQ(call("/client/sign-out", json::object()).status, 401);
}

// Uses no fixture, because SessionEnd sets a key folder for its server. The requests therefore
// have to carry TitleId themselves.
TEST(RoomTicketSettings, WithoutAKeyTheServerSaysRoomTicketsAreNotConfigured) {
    TestServer server(Storage::Sqlite);
    json body = {{"TitleId", "TEST1"}, {"Email", "b@example.com"}, {"Password", "secret1"}, {"Username", "Bee"}};
    const std::string ticket = json::parse(postJson(server.baseUrl(), "/client/register", body.dump()).body)["Data"]["SessionTicket"];
    // A good request from a signed-in session, so that neither a 401 nor a 400 can stand in for
    // the 501 expected here.
    body = {{"TitleId", "TEST1"}, {"Region", "eu"}, {"SessionKey", kSessionKey}};
    const RawAnswer answer = postJson(server.baseUrl(), "/client/get-room-ticket", body.dump(), ticket);
    EXPECT_EQ(answer.status, 501);
    EXPECT_EQ(json::parse(answer.body)["Error"], "RoomTicketsNotConfigured");
}

}  // namespace
}  // namespace racing::testing
