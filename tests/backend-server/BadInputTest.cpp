// Requests that must be refused with a clear error answer and leave the store untouched.
#include "backend-harness/TestServer.h"
#include "servers/backend/Database.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace racing::testing {
namespace {

using nlohmann::json;

// One row of the table below: a request and the answer it must get. The body is a std::string
// because many rows join it from pieces, while the other texts are literals that outlive the
// table.
struct BadRequest {
    const char* what;
    const char* path;
    std::string body;
    bool withTicket;
    int status;
    const char* error;
};

// Starts each test with one registered account, "owner", and its valid ticket. The row counts in
// the tests build on exactly that one account.
class BadInput : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<TestServer>(Storage::Sqlite);
        const auto answer = postJson(server->baseUrl(), "/client/register",
                                     R"({"TitleId":"TEST1","Email":"owner@example.com","Password":"secret1","Username":"owner"})");
        ASSERT_EQ(answer.status, 200) << answer.body;
        ticket = json::parse(answer.body)["Data"]["SessionTicket"];
    }
    std::unique_ptr<TestServer> server;
    std::string ticket;
};

TEST_F(BadInput, EachIsAClearErrorAndNothingIsStored) {
    // A ready JSON member to splice into the bodies, so that a row about another field is not
    // refused for its title id first.
    const std::string title = R"("TitleId":"TEST1")";
    // Rows that test a body on a call needing a log-in carry the valid ticket, or a 401 could hide
    // the check meant. 2147483648 is one more than a signed 32-bit integer holds. In the rows with
    // a repeated key, a parser that keeps the last value would see "TEST1" after "BAD" and accept
    // the title, so the repetition itself must be refused, as InvalidRequest and not as
    // InvalidParams.
    const std::vector<BadRequest> cases = {
        {"malformed JSON", "/client/register", "{\"TitleId\":\"TEST1\",", false, 400, "InvalidRequest"},
        {"not an object", "/client/register", "[1,2,3]", false, 400, "InvalidRequest"},
        {"empty body", "/client/register", "", false, 400, "InvalidRequest"},
        {"oversized body", "/client/register", "{\"TitleId\":\"" + std::string(20000, 'x') + "\"}", false, 413,
         "RequestTooLarge"},
        {"no title id", "/client/register", R"({"Email":"a@example.com","Password":"secret1","Username":"abc"})", false,
         400, "InvalidParams"},
        {"unknown title id", "/client/register",
         R"({"TitleId":"OTHER","Email":"a@example.com","Password":"secret1","Username":"abc"})", false, 403,
         "InvalidTitleId"},
        {"title id of the wrong type", "/client/register",
         R"({"TitleId":7,"Email":"a@example.com","Password":"secret1","Username":"abc"})", false, 400, "InvalidParams"},
        {"e-mail of the wrong type", "/client/register",
         "{" + title + R"(,"Email":["a@example.com"],"Password":"secret1","Username":"abc"})", false, 400,
         "InvalidParams"},
        {"flag of the wrong type", "/client/login-with-custom-id",
         "{" + title + R"(,"CustomId":"device","CreateAccount":"yes"})", false, 400, "InvalidParams"},
        {"statistic above 32 bits", "/client/update-player-statistics",
         "{" + title + R"(,"Statistics":[{"StatisticName":"Brevant","Value":2147483648}]})", true, 400, "InvalidParams"},
        {"statistic as a fraction", "/client/update-player-statistics",
         "{" + title + R"(,"Statistics":[{"StatisticName":"Brevant","Value":1.5}]})", true, 400, "InvalidParams"},
        {"statistic name with a quote", "/client/update-player-statistics",
         "{" + title + R"(,"Statistics":[{"StatisticName":"x' OR 1=1","Value":1}]})", true, 400, "InvalidParams"},
        {"no statistics", "/client/update-player-statistics", "{" + title + R"(,"Statistics":[]})", true, 400,
         "InvalidParams"},
        {"statistics not a list", "/client/update-player-statistics", "{" + title + R"(,"Statistics":{"a":1}})", true,
         400, "InvalidParams"},
        {"update without a ticket", "/client/update-player-statistics",
         "{" + title + R"(,"Statistics":[{"StatisticName":"Brevant","Value":1}]})", false, 401, "NotAuthenticated"},
        {"page too long", "/client/get-leaderboard",
         "{" + title + R"(,"StatisticName":"Brevant","StartPosition":0,"MaxResultsCount":101})", true, 400,
         "InvalidParams"},
        {"negative start", "/client/get-leaderboard",
         "{" + title + R"(,"StatisticName":"Brevant","StartPosition":-1,"MaxResultsCount":9})", true, 400,
         "InvalidParams"},
        {"custom id with a control character", "/client/login-with-custom-id",
         "{" + title + R"(,"CustomId":"a\u0001b","CreateAccount":true})", false, 400, "InvalidParams"},
        {"title id given twice", "/client/register",
         R"({"TitleId":"BAD","TitleId":"TEST1","Email":"a@example.com","Password":"secret1","Username":"abc"})", false,
         400, "InvalidRequest"},
        {"e-mail given twice", "/client/register",
         "{" + title + R"(,"Email":"a@example.com","Password":"secret1","Username":"abc","Email":"b@example.com"})",
         false, 400, "InvalidRequest"},
        {"statistic value given twice", "/client/update-player-statistics",
         "{" + title + R"(,"Statistics":[{"StatisticName":"Brevant","Value":1,"Value":9}]})", true, 400,
         "InvalidRequest"},
        {"unknown call", "/client/delete-everything", "{" + title + "}", false, 404, "NotFound"},
    };
    for (const BadRequest& c : cases) {
        // Adds the row's label to each failure message inside the loop, which would otherwise not
        // tell which request failed.
        SCOPED_TRACE(c.what);
        const RawAnswer answer = postJson(server->baseUrl(), c.path, c.body, c.withTicket ? ticket : "");
        EXPECT_EQ(answer.status, c.status) << answer.body;
        // With false as the third argument a body that is no JSON gives a discarded value instead
        // of an exception. That value is not an object, so the next check fails and prints the raw
        // body.
        const json body = json::parse(answer.body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << answer.body;
        EXPECT_EQ(body["Error"], c.error);
        // The error body repeats the HTTP status, so both must agree.
        EXPECT_EQ(body["Code"], c.status);
        const std::string message = body["ErrorMessage"];
        EXPECT_FALSE(message.empty());
        // A colon or line break would hint that a library's own exception text, such as a JSON
        // parse error with its position, had been passed on to the client.
        EXPECT_EQ(message.find_first_of(":\n"), std::string::npos) << message;
    }
    // The one account is "owner" from SetUp. Counting after the whole table also catches a request
    // that was answered with an error but had already stored something.
    EXPECT_EQ(server->rows("accounts"), 1);
    EXPECT_EQ(server->rows("statistics"), 0);
    EXPECT_EQ(server->rows("external_logins"), 0);
}

TEST_F(BadInput, ForgedAndExpiredTicketsAreRefused) {
    const std::string update =
        R"({"TitleId":"TEST1","Statistics":[{"StatisticName":"Brevant","Value":5}]})";
    std::string forged = ticket;
    // Changes one character and keeps the length; the choice between 'a' and 'b' makes sure that
    // the result differs from the real ticket.
    forged[0] = forged[0] == 'a' ? 'b' : 'a';
    // Three ways to be wrong: one character changed, no resemblance at all, and the real ticket
    // with a tail, which a comparison of the beginning alone would accept.
    for (const std::string& bad : {forged, std::string("not-a-ticket"), ticket + "00"}) {
        const RawAnswer answer = postJson(server->baseUrl(), "/client/update-player-statistics", update, bad);
        EXPECT_EQ(answer.status, 401);
        EXPECT_EQ(json::parse(answer.body)["Error"], "InvalidSessionTicket");
    }
    // The same body passes with the real ticket, which shows that the refusals above were about
    // the tickets and not the update.
    EXPECT_EQ(postJson(server->baseUrl(), "/client/update-player-statistics", update, ticket).status, 200);
    // One second past the lifetime, moved on the manual clock, so the test need not wait.
    server->clock().advanceSeconds(server->settings().ticketLifetimeSeconds + 1);
    const RawAnswer expired = postJson(server->baseUrl(), "/client/update-player-statistics", update, ticket);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(json::parse(expired.body)["Error"], "InvalidSessionTicket");
    EXPECT_EQ(server->rows("statistics"), 1);
}

TEST_F(BadInput, TheStoreHoldsNoPasswordOrTicketInTheClear) {
    // A second connection to the server's own database, to look at what is really stored and not
    // at what the server answers.
    server::Database database(server->database().url());
    database.read([&](server::SqlConnection& db) {
        const auto account = db.query("SELECT password_hash FROM accounts", {}).at(0).text(0);
        // rfind with start position 0 can match only at the beginning, so this tests for the
        // prefix.
        EXPECT_EQ(account.rfind("$argon2id$", 0), 0u);
        EXPECT_EQ(account.find("secret1"), std::string::npos);
        for (const auto& row : db.query("SELECT ticket_hash FROM sessions", {})) {
            // The client holds the ticket itself, so finding that same text in the table would
            // mean it was stored unhashed.
            EXPECT_NE(row.text(0), ticket);
        }
    });
}

}  // namespace
}  // namespace racing::testing
