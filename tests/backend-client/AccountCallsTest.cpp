// Sign-up, sign-in and the other log-in calls through the real client and server, with the
// report texts the sign-in and sign-up screens parse.
#include "backend-client/ClientFixture.h"

#include <gmock/gmock.h>

namespace racing::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Registering also signs the client in, as the score sent straight afterwards shows. The
// statistics must then come back with the sign-in itself, without a further call.
TEST_P(ClientTest, RegisterThenSignInGivesTheUserNameAndStatistics) {
    const auto registered = registerUser("Rider@Example.com", "secret1", "rider");
    ASSERT_TRUE(registered.result) << registered.report();
    EXPECT_EQ(registered.callbacks, 1);
    EXPECT_EQ(registered.result->userName, "rider");

    // The second client has never registered, so its isSignedIn() at the end can only come from
    // login().
    auto other = makeClient();
    ASSERT_TRUE(setScore(120).result);
    const auto signedIn = login("rider@example.com", "secret1", other.get());  // address case is ignored
    ASSERT_TRUE(signedIn.result) << signedIn.report();
    EXPECT_EQ(signedIn.result->playerId, registered.result->playerId);
    EXPECT_FALSE(signedIn.result->newlyCreated);
    EXPECT_EQ(signedIn.result->accountInfo.userName, "rider");
    ASSERT_EQ(signedIn.result->statistics.size(), 1u);
    EXPECT_EQ(signedIn.result->statistics[0].name, "Brevant");
    EXPECT_EQ(signedIn.result->statistics[0].value, 120);
    EXPECT_TRUE(other->isSignedIn());
}

// One refused sign-up. The pieces are what screenPieces() must cut from the report after the path,
// with field names and their messages in turn.
struct RegisterCase {
    const char* what;
    const char* email;
    const char* password;
    const char* userName;
    std::vector<std::string> piecesAfterPath;
};

TEST_P(ClientTest, RefusedRegistrationsListTheFieldsInOrderAndStoreNothing) {
    ASSERT_TRUE(registerUser("taken@example.com", "secret1", "taken").result);
    // The pieces are compared exactly, blanks included: "Email address already exists. " ends in a
    // blank and the other messages don't. With several faults the order is Email, Password,
    // Username. "TAKEN@" and "Taken" show that addresses and user names clash whatever their case,
    // and "12345" is one character short of the minimum.
    const std::vector<RegisterCase> cases = {
        {"address taken", "TAKEN@example.com", "secret1", "fresh",
         {" Invalid input parameters", "Email", " Email address already exists. "}},
        {"name taken", "fresh@example.com", "secret1", "Taken",
         {" Invalid input parameters", "Username", " User name already exists."}},
        {"address malformed", "fresh.example.com", "secret1", "fresh",
         {" Invalid input parameters", "Email", " Email address is not valid."}},
        {"five-character password", "fresh@example.com", "12345", "fresh",
         {" Invalid input parameters", "Password", " Password must be between 6 and 100 characters."}},
        {"empty address and taken name", "", "secret1", "taken",
         {" Invalid input parameters", "Email", " Email address is not valid.", "Username",
          " User name already exists."}},
        {"everything wrong", "taken@example.com", "", "",
         {" Invalid input parameters", "Email", " Email address already exists. ", "Password",
          " Password must be between 6 and 100 characters.", "Username",
          " User name must be 3 to 20 letters, digits, blanks, dots, dashes or underscores."}},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refused = registerUser(c.email, c.password, c.userName);
        ASSERT_TRUE(refused.error);
        EXPECT_EQ(refused.callbacks, 1);
        // The report opens with the path of the call, which is the same in all cases and so is put
        // in front here instead of being repeated in the table.
        std::vector<std::string> expected = {"/client/register"};
        expected.insert(expected.end(), c.piecesAfterPath.begin(), c.piecesAfterPath.end());
        EXPECT_THAT(screenPieces(refused.report()), ElementsAreArray(expected));
    }
    // The one row is the account registered at the top; none of the refused sign-ups may add
    // another.
    EXPECT_EQ(server->rows("accounts"), 1);
}

TEST_P(ClientTest, FailedSignInsCarryTheMessagesTheScreenRecognises) {
    ASSERT_TRUE(registerUser("known@example.com", "secret1", "known").result);
    struct Case {
        const char* email;
        const char* password;
        std::vector<std::string> pieces;
    };
    // An unknown address and a wrong password give different messages. "known" is a valid user
    // name but no address, so it fails the input check, and so does the empty password, which is
    // reported as too short and not as wrong.
    const std::vector<Case> cases = {
        {"nobody@example.com", "secret1", {"/client/login-with-email", " User not found"}},
        {"known@example.com", "wrong-one", {"/client/login-with-email", " Invalid email address or password"}},
        {"known", "secret1", {"/client/login-with-email", " Invalid input parameters", "Email", " Email address is not valid."}},
        {"known@example.com", "", {"/client/login-with-email", " Invalid input parameters", "Password",
                                   " Password must be between 6 and 100 characters."}},
    };
    for (const Case& c : cases) {
        // One operand has to be a std::string, because two C strings can't be joined with a plus.
        SCOPED_TRACE(c.email + std::string(" / ") + c.password);
        // The fixture's own client is signed in by the registration above, so each case needs a
        // new one for the isSignedIn() check to mean anything.
        auto fresh = makeClient();
        const auto failed = login(c.email, c.password, fresh.get());
        ASSERT_TRUE(failed.error);
        EXPECT_THAT(screenPieces(failed.report()), ElementsAreArray(c.pieces));
        EXPECT_FALSE(fresh->isSignedIn());
    }
}

TEST_P(ClientTest, CustomIdCreatesTheAccountOnceOnlyWhenAsked) {
    Ended<backend::LoginResult> notCreated;
    // The callbacks from record() write into the local result, so it must still be in scope when
    // pump() runs them.
    auto [ok1, fail1] = record(notCreated);
    client->loginWithCustomId("shared-device-00019", false, ok1, fail1);
    pump(*client);
    ASSERT_TRUE(notCreated.error);
    EXPECT_EQ(notCreated.error->errorMessage, "User not found");

    Ended<backend::LoginResult> first, second;
    auto [ok2, fail2] = record(first);
    auto [ok3, fail3] = record(second);
    // Both calls are queued before either answer is read. The first creates the account and the
    // second finds it, so only the first reports newlyCreated while both give the same player id.
    client->loginWithCustomId("shared-device-00019", true, ok2, fail2);
    client->loginWithCustomId("shared-device-00019", true, ok3, fail3);
    // The number handed to pump() matches the calls in flight: two here, three in the recovery
    // test.
    pump(*client, 2);
    ASSERT_TRUE(first.result && second.result);
    EXPECT_TRUE(first.result->newlyCreated);
    EXPECT_FALSE(second.result->newlyCreated);
    EXPECT_EQ(first.result->playerId, second.result->playerId);
    EXPECT_TRUE(client->isSignedIn());
}

TEST_P(ClientTest, ProviderSignInWithoutAVerifierSaysItIsNotConfigured) {
    Ended<backend::LoginResult> facebook, google;
    auto [ok1, fail1] = record(facebook);
    auto [ok2, fail2] = record(google);
    client->loginWithFacebook("some-access-token", true, ok1, fail1);
    client->loginWithGoogle("some-auth-code", true, ok2, fail2);
    pump(*client, 2);
    // Both errors are asserted before they are read below, since an empty optional must not be
    // dereferenced.
    ASSERT_TRUE(facebook.error && google.error);
    EXPECT_EQ(facebook.report(), "/client/login-with-facebook: Facebook sign-in is not configured on this server");
    EXPECT_EQ(google.error->httpCode, 501);
    EXPECT_EQ(google.error->errorName, "ProviderNotConfigured");
    // The calls asked for an account to be created, but a refused provider must not leave one
    // behind.
    EXPECT_EQ(server->rows("accounts"), 0);
}

TEST_P(ClientTest, RecoveryMailGoesToTheOutboxForKnownAddressesOnly) {
    ASSERT_TRUE(registerUser("lost@example.com", "secret1", "lost").result);
    Ended<backend::Done> sent, unknown, empty;
    auto [ok1, fail1] = record(sent);
    auto [ok2, fail2] = record(unknown);
    auto [ok3, fail3] = record(empty);
    client->sendAccountRecoveryEmail("lost@example.com", ok1, fail1);
    client->sendAccountRecoveryEmail("nobody@example.com", ok2, fail2);
    // An empty address fails the input check, while an unknown one that is well formed gets as far
    // as the lookup and is reported as not found.
    client->sendAccountRecoveryEmail("", ok3, fail3);
    pump(*client, 3);
    EXPECT_TRUE(sent.result) << sent.report();
    ASSERT_TRUE(unknown.error && empty.error);
    EXPECT_EQ(unknown.error->errorMessage, "User not found");
    // Piece 0 is the path and piece 1 the message, which keeps the blank that follows the colon.
    EXPECT_EQ(screenPieces(empty.report()).at(1), " Invalid input parameters");
    const auto mails = server->outbox();
    // Three calls but one mail: neither the unknown nor the empty address may put anything in the
    // outbox.
    ASSERT_EQ(mails.size(), 1u);
    // The line end is part of the match, so the address must be the whole rest of the header line.
    EXPECT_THAT(mails[0], HasSubstr("To: lost@example.com\r\n"));
    EXPECT_THAT(mails[0], HasSubstr("https://accounts.example.test/recover?token="));
}

TEST_P(ClientTest, TheTitleIdIsSentWithEveryCallAndAWrongOneIsRefused) {
    // The id is changed on the existing client, so the next call must already carry the new value.
    client->setTitleId("SOMEOTHER");
    EXPECT_EQ(client->titleId(), "SOMEOTHER");
    const auto refused = registerUser("title@example.com", "secret1", "title");
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->httpCode, 403);
    EXPECT_EQ(refused.report(), "/client/register: Unknown title id");

    client->setTitleId(server->settings().titleId);
    // The same address and name are accepted now, which also shows that the refused call stored
    // nothing; otherwise they would be reported as taken.
    EXPECT_TRUE(registerUser("title@example.com", "secret1", "title").result);
}

}  // namespace
}  // namespace racing::testing
