// Limits against floods and guessing, over HTTP: registrations and account-making log-ins per
// address, failed log-ins per account whatever names it, and statistic updates.
#include "backend-harness/TestServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>
#include <vector>

namespace racing::testing {
namespace {

using nlohmann::json;

// A new server on its own temporary database is built for each test, with limits low enough to run
// out within a few requests. The account "player" already exists when a test body begins.
class AbuseLimits : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<TestServer>(Storage::Sqlite, [](server::ServerSettings& settings, server::ServerParts&) {
            // Each pair is a count and a window in seconds, so this allows five registrations from
            // one address within 3600 seconds.
            settings.registrationsPerAddress = {5, 3600};
            settings.accountLoginsPerAddress = {3, 60};
            settings.failedLoginsPerAccount = {3, 600};
            // Kept far above the three failures allowed per account, so that a refusal in the lock
            // test can only come from the account limit.
            settings.failedLoginsPerAddress = {100, 600};
            settings.maxStatisticRise = 1000;
            settings.statisticUpdatesPerAccount = {4, 600};
        });
        ASSERT_EQ(register_("127.0.0.1", "player").status, 200);
    }

    // The body is taken by value, so a caller can send the same json object repeatedly without it
    // being changed.
    static std::string titled(json body) {
        body["TitleId"] = "TEST1";
        return body.dump();
    }
    RawAnswer from(const std::string& address, const std::string& path, const json& body, const std::string& ticket = "") {
        return postJsonFrom(address, server->port(), path, titled(body), ticket);
    }
    RawAnswer register_(const std::string& address, const std::string& name) {
        return from(address, "/client/register",
                    {{"Email", name + "@example.com"}, {"Password", "secret1"}, {"Username", name}});
    }
    RawAnswer emailLogin(const std::string& email, const std::string& password) {
        return from("127.0.0.1", "/client/login-with-email", {{"Email", email}, {"Password", password}});
    }
    // The old form log-in answers in its first character: 0 signed in, 1 wrong, 2 too many.
    char formLogin(const std::string& name, const std::string& password) {
        // Name and password go into the form without escaping, so values holding "&", "+" or "%"
        // would arrive as something else.
        const RawAnswer answer = postForm(server->baseUrl(), "/login.php", "username=" + name + "&password=" + password);
        return answer.body.empty() ? '?' : answer.body[0];
    }
    // Throws when the answer is no JSON or has no ticket, which ends the test at the failed
    // log-in.
    std::string ticketOf(const RawAnswer& answer) { return json::parse(answer.body)["Data"]["SessionTicket"]; }

    std::unique_ptr<TestServer> server;
};

TEST_F(AbuseLimits, ARegistrationFloodFromOneAddressIsLimitedWhileLogInsAndOtherAddressesGoOn) {
    std::atomic<int> created{0}, limited{0}, other{0};
    std::atomic<bool> flooding{true};
    std::vector<std::thread> flood;
    for (int i = 0; i < 8; ++i) {
        flood.emplace_back([&, i] {
            for (int j = 0; j < 5; ++j) {
                // Since j stays below 10, i * 10 + j gives 40 different names (thread 7 makes
                // flood70 to flood74), and no refusal can stem from a name already in use.
                const int status = register_("127.0.0.2", "flood" + std::to_string(i * 10 + j)).status;
                (status == 200 ? created : status == 429 ? limited : other)++;
            }
        });
    }
    // A plain int is enough: the player thread alone writes it, and it is read after that thread
    // is joined.
    int logIns = 0;
    std::thread player([&] {
        while (flooding) {
            EXPECT_EQ(emailLogin("player@example.com", "secret1").status, 200);
            ++logIns;
        }
    });
    // The flood is joined before the flag is cleared, so the log-ins keep running beside the
    // registrations until the last one is answered.
    for (auto& thread : flood) {
        thread.join();
    }
    flooding = false;
    player.join();
    // Exact even with eight threads racing: of 8 * 5 = 40 requests five fit the limit and 35 do
    // not. A check separate from its count could let a sixth through.
    EXPECT_EQ(created, 5);
    EXPECT_EQ(limited, 35);
    EXPECT_EQ(other, 0);
    EXPECT_GT(logIns, 0);
    EXPECT_EQ(register_("127.0.0.3", "neighbour").status, 200);
    server->clock().advanceSeconds(3601);
    EXPECT_EQ(register_("127.0.0.2", "nextHour").status, 200);
}

TEST_F(AbuseLimits, CustomIdLogInsAreLimitedPerAddress) {
    // The first log-in creates the account and the later ones find it, yet each counts towards the
    // limit of three.
    const json login = {{"CustomId", "device-1"}, {"CreateAccount", true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(from("127.0.0.2", "/client/login-with-custom-id", login).status, 200);
    }
    EXPECT_EQ(from("127.0.0.2", "/client/login-with-custom-id", login).status, 429);
    EXPECT_EQ(from("127.0.0.3", "/client/login-with-custom-id", login).status, 200);
    EXPECT_EQ(server->rows("accounts"), 2);  // "player" and the one custom-id account
}

// Three failures lock the account whichever route and spelling made them, and whichever one
// then brings the right password.
TEST_F(AbuseLimits, FailedLogInsLockTheAccountWhateverRouteOrSpellingNamesIt) {
    EXPECT_EQ(emailLogin("player@example.com", "wrong-1").status, 401);
    EXPECT_EQ(emailLogin("PLAYER@Example.COM", "wrong-2").status, 401);
    // The third failure is still answered as a wrong password; the lock shows from the next
    // attempt on, even with the right one.
    EXPECT_EQ(formLogin("PlAyEr", "wrong-3"), '1');
    EXPECT_EQ(formLogin("player", "secret1"), '2');
    EXPECT_EQ(formLogin("PLAYER@EXAMPLE.COM", "secret1"), '2');
    EXPECT_EQ(emailLogin("player@example.com", "secret1").status, 429);
    // Another account is not held by this one's lock.
    ASSERT_EQ(register_("127.0.0.1", "other").status, 200);
    EXPECT_EQ(emailLogin("other@example.com", "secret1").status, 200);
    server->clock().advanceSeconds(601);
    EXPECT_EQ(formLogin("player", "secret1"), '0');
}

TEST_F(AbuseLimits, AStatisticRisesByABoundedStepAndAPlayerPostsOnlySoOften) {
    const std::string ticket = ticketOf(emailLogin("player@example.com", "secret1"));
    const auto post = [&](int value) {
        return from("127.0.0.1", "/client/update-player-statistics",
                    {{"Statistics", json::array({{{"StatisticName", "Brevant"}, {"Value", value}}})}}, ticket);
    };
    const auto stored = [&] {
        // Reads the value back through a log-in, which does not use up any of the four updates.
        const RawAnswer answer = from("127.0.0.1", "/client/login-with-email",
                                      {{"Email", "player@example.com"}, {"Password", "secret1"}, {"IncludeStatistics", true}});
        return json::parse(answer.body)["Data"]["Statistics"];
    };
    EXPECT_EQ(post(1000).status, 200);   // from nothing, by the whole bound
    const RawAnswer tooFar = post(2001);  // one past it
    EXPECT_EQ(tooFar.status, 400);
    EXPECT_EQ(json::parse(tooFar.body)["ErrorDetails"][0]["Field"], "Value");
    EXPECT_EQ(stored()[0]["Value"], 1000);
    EXPECT_EQ(post(-5).status, 200);     // lowering is never refused
    // From -5 to 995 is a rise of exactly 1000, so the bound still allows it.
    EXPECT_EQ(post(995).status, 200);    // the fourth update in the window, refused ones counted
    // A rise of 1 is well within the bound, so only the update count can refuse this.
    EXPECT_EQ(post(996).status, 429);
    EXPECT_EQ(stored()[0]["Value"], 995);
    server->clock().advanceSeconds(601);
    EXPECT_EQ(post(996).status, 200);
}

}  // namespace
}  // namespace racing::testing
