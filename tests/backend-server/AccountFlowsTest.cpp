// Failed-attempt limits, account recovery and the old form log-in, over HTTP.
#include "backend-harness/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace racing::testing {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Gives each test its own SQLite server with one registered player and limits small enough to
// reach in a few requests: 3 failed log-ins per account and 6 per address within 600 seconds, and
// 2 recovery mails per account within 3600.
class AccountFlows : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<TestServer>(Storage::Sqlite, [](server::ServerSettings& settings, server::ServerParts&) {
            settings.failedLoginsPerAccount = {3, 600};
            settings.failedLoginsPerAddress = {6, 600};
            settings.recoveryMailsPerAccount = {2, 3600};
        });
        ASSERT_EQ(call("/client/register", {{"Email", "player@example.com"}, {"Password", "secret1"}, {"Username", "player"}}).status, 200);
    }

    RawAnswer call(const std::string& path, json body, const std::string& ticket = "") {
        // The body is taken by value so that the title id can be added here and the tests need not
        // repeat it.
        body["TitleId"] = "TEST1";
        return postJson(server->baseUrl(), path, body.dump(), ticket);
    }
    RawAnswer login(const std::string& email, const std::string& password) {
        return call("/client/login-with-email", {{"Email", email}, {"Password", password}});
    }
    // An answer without an Error field gives an empty string, so a success cannot pass for an
    // expected error name.
    static std::string errorOf(const RawAnswer& answer) { return json::parse(answer.body).value("Error", ""); }

    // Finds the 64 lower-case hexadecimal digits after the recovery address set in testSettings.
    // Returns an empty string when the mail has no such link.
    std::string linkToken(const std::string& mail) {
        std::smatch match;
        const std::regex link(R"(https://accounts\.example\.test/recover\?token=([0-9a-f]{64}))");
        return std::regex_search(mail, match, link) ? match[1].str() : "";
    }

    std::unique_ptr<TestServer> server;
};

TEST_F(AccountFlows, RepeatedWrongPasswordsLockTheAccountForAWhile) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(errorOf(login("player@example.com", "wrong-pass")), "InvalidEmailOrPassword");
    }
    // The password is right this time and is still refused, so the limit applies whatever password
    // is sent.
    const RawAnswer locked = login("player@example.com", "secret1");
    EXPECT_EQ(locked.status, 429);
    EXPECT_EQ(json::parse(locked.body)["ErrorMessage"], "Too many attempts, try again later");
    // One second past the 600-second window, reached by moving the manual clock and not by
    // waiting.
    server->clock().advanceSeconds(601);
    EXPECT_EQ(login("player@example.com", "secret1").status, 200);
}

// Each guess names a different account, so no account comes near its own limit of 3. All requests
// come from the same loopback address, whose sixth failure uses up the address limit, and the
// seventh attempt is refused even with correct details.
TEST_F(AccountFlows, GuessingAcrossAccountsIsLimitedPerAddress) {
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(errorOf(login("guess" + std::to_string(i) + "@example.com", "secret1")), "AccountNotFound");
    }
    EXPECT_EQ(login("player@example.com", "secret1").status, 429);
}

TEST_F(AccountFlows, RecoveryLinkSetsANewPasswordOnceAndEndsOldSessions) {
    // Taken before the reset, so that the test can later show this session ending with the old
    // password.
    const RawAnswer before = login("player@example.com", "secret1");
    const std::string oldTicket = json::parse(before.body)["Data"]["SessionTicket"];
    ASSERT_EQ(call("/client/send-account-recovery-email", {{"Email", "player@example.com"}}).status, 200);
    const auto mails = server->outbox();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_THAT(mails[0], HasSubstr("Subject: Reset your password\r\n"));
    const std::string token = linkToken(mails[0]);
    ASSERT_FALSE(token.empty()) << mails[0];

    // Opening the page must not use up the token, because the form it returns sends the same token
    // back in a hidden or visible field named token.
    const RawAnswer page = get(server->baseUrl(), "/recover?token=" + token);
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body, HasSubstr("name=\"token\" value=\"" + token + "\""));
    // Two refused forms come before the good one: in the first both entries agree but the password
    // is not accepted, in the second they differ. The 200 that follows shows that a refused form
    // leaves the token usable.
    EXPECT_EQ(postForm(server->baseUrl(), "/recover", "token=" + token + "&password=abc&confirm=abc").status, 400);
    EXPECT_EQ(postForm(server->baseUrl(), "/recover", "token=" + token + "&password=new-secret&confirm=other").status, 400);
    EXPECT_EQ(postForm(server->baseUrl(), "/recover", "token=" + token + "&password=new-secret&confirm=new-secret").status, 200);

    EXPECT_EQ(errorOf(login("player@example.com", "secret1")), "InvalidEmailOrPassword");
    EXPECT_EQ(login("player@example.com", "new-secret").status, 200);
    // The nested braces make an array holding one object with StatisticName and Value.
    const json update = {{"Statistics", {{{"StatisticName", "Brevant"}, {"Value", 1}}}}};
    EXPECT_EQ(errorOf(call("/client/update-player-statistics", update, oldTicket)), "InvalidSessionTicket");

    // The password is acceptable and both entries agree, so the used token is what remains to
    // refuse.
    const RawAnswer reused = postForm(server->baseUrl(), "/recover", "token=" + token + "&password=third-one&confirm=third-one");
    EXPECT_EQ(reused.status, 400);
    EXPECT_THAT(reused.body, HasSubstr("invalid, used or expired"));
}

TEST_F(AccountFlows, RecoveryLinksExpireAndMailsAreLimitedPerAccount) {
    ASSERT_EQ(call("/client/send-account-recovery-email", {{"Email", "player@example.com"}}).status, 200);
    // The address in capitals counts towards the same account, which makes the next request the
    // third and takes it over the limit of 2. The refused request sends no mail, so the outbox
    // stays at two.
    ASSERT_EQ(call("/client/send-account-recovery-email", {{"Email", "PLAYER@example.com"}}).status, 200);
    EXPECT_EQ(errorOf(call("/client/send-account-recovery-email", {{"Email", "player@example.com"}})), "TooManyAttempts");
    EXPECT_EQ(server->outbox().size(), 2u);

    // The lifetime is read from the running server's settings, and the extra second puts the clock
    // beyond it.
    server->clock().advanceSeconds(server->settings().recoveryTokenLifetimeSeconds + 1);
    const std::string token = linkToken(server->outbox().at(0));
    EXPECT_EQ(postForm(server->baseUrl(), "/recover", "token=" + token + "&password=new-secret&confirm=new-secret").status, 400);
    // The old password still works, so the refused form changed nothing.
    EXPECT_EQ(login("player@example.com", "secret1").status, 200);
}

// Uses a server of its own because the link base has to be cleared before the start. The port is
// chosen only then, so the expected link is built from the running server's base URL.
TEST(AccountRecovery, WithoutAConfiguredLinkBaseMailsLinkToThisServersOwnPage) {
    TestServer server(Storage::Sqlite, [](server::ServerSettings& settings, server::ServerParts&) {
        settings.recoveryLinkBase.clear();  // as on a local server started on a free port
    });
    const json registration = {{"TitleId", "TEST1"}, {"Email", "p@example.com"}, {"Password", "secret1"}, {"Username", "player"}};
    ASSERT_EQ(postJson(server.baseUrl(), "/client/register", registration.dump(), "").status, 200);
    const json request = {{"TitleId", "TEST1"}, {"Email", "p@example.com"}};
    ASSERT_EQ(postJson(server.baseUrl(), "/client/send-account-recovery-email", request.dump(), "").status, 200);
    ASSERT_EQ(server.outbox().size(), 1u);
    EXPECT_THAT(server.outbox()[0], HasSubstr(server.baseUrl() + "/recover?token="));
}

TEST_F(AccountFlows, TheRecoveryPageEscapesWhatItEchoes) {
    // The token decodes to a quote, a closing bracket and a script element. Echoed unchanged, the
    // quote would end the value attribute and the element would become part of the page.
    const RawAnswer page = get(server->baseUrl(), "/recover?token=%22%3E%3Cscript%3Ex%3C%2Fscript%3E");
    EXPECT_THAT(page.body, Not(HasSubstr("<script>")));
    EXPECT_THAT(page.body, HasSubstr("&quot;&gt;&lt;script&gt;"));
}

// This endpoint answers 200 for failures too, so the result is carried by the first character of
// the body: 0 for success and 1 for anything else. The name or the email address is accepted, the
// address in any case, with %40 standing for the at sign. Empty and absent fields are ordinary
// failures.
TEST_F(AccountFlows, TheFormLogInAnswersZeroFirstOnlyOnSuccess) {
    const std::vector<std::pair<std::string, char>> cases = {
        {"username=player&password=secret1", '0'},
        {"username=PLAYER%40example.com&password=secret1", '0'},
        {"username=player&password=wrong-one", '1'},
        {"username=nobody&password=secret1", '1'},
        {"username=&password=", '1'},
        {"password=secret1", '1'},
    };
    // At most four of these requests can count as failures, and only one names the player, so
    // neither limit of the fixture is reached and the answers do not depend on it.
    for (const auto& [form, first] : cases) {
        const RawAnswer answer = postForm(server->baseUrl(), "/login.php", form);
        EXPECT_EQ(answer.status, 200);
        // An empty body ends the test here, before its first character is read.
        ASSERT_FALSE(answer.body.empty());
        EXPECT_EQ(answer.body[0], first) << form << " -> " << answer.body;
    }
}

}  // namespace
}  // namespace racing::testing
