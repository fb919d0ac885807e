/*
 * Pins down the exact text that errorReport builds from a BackendError, with no server or client
 * involved. The text matters to the letter because the screens cut it at colons and line breaks,
 * so an extra separator would shift every later piece.
 */
#include "backend-client/ClientFixture.h"

#include <gmock/gmock.h>

namespace racing::testing {
namespace {

using ::testing::ElementsAre;

TEST(ErrorReport, InvalidParametersSplitIntoPathMessageFieldAndFieldMessage) {
    backend::BackendError error;
    error.apiPath = "/client/login-with-email";
    error.errorMessage = "Invalid input parameters";
    error.httpCode = 400;
    error.invalidFields = {{"Email", {"Email address is not valid."}}};
    EXPECT_EQ(backend::errorReport(error), "/client/login-with-email: Invalid input parameters\nEmail: Email address is not valid.");
    // The space after each colon stays at the front of the next piece, and the line break itself
    // disappears. Two colons and one break give four pieces.
    EXPECT_THAT(screenPieces(backend::errorReport(error)),
                ElementsAre("/client/login-with-email", " Invalid input parameters", "Email", " Email address is not valid."));
}

// The field name is repeated for each of its messages: two for Email and one for Username make
// three lines below the first.
TEST(ErrorReport, EveryMessageOfEveryFieldGetsItsOwnLine) {
    backend::BackendError error;
    error.apiPath = "/client/register";
    error.errorMessage = "Invalid input parameters";
    error.invalidFields = {{"Email", {"first.", "second."}}, {"Username", {"third."}}};
    EXPECT_EQ(backend::errorReport(error),
              "/client/register: Invalid input parameters\nEmail: first.\nEmail: second.\nUsername: third.");
}

// With no message, the code, status and error name follow the path instead. This form ends with a
// line break, unlike the reports above.
TEST(ErrorReport, AnEmptyMessageIsReplacedByTheHttpDetails) {
    backend::BackendError error;
    error.apiPath = "/client/get-leaderboard";
    error.httpCode = 502;
    error.httpStatus = "Bad Gateway";
    error.errorName = "UnreadableAnswer";
    EXPECT_EQ(backend::errorReport(error),
              "/client/get-leaderboard: Http Code: 502\nHttp Status: Bad Gateway\nError: UnreadableAnswer\n");
}

}  // namespace
}  // namespace racing::testing
