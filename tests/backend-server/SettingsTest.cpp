/*
 * Checks how JSON text becomes ServerSettings and how a mail is laid out as text before it is
 * sent. Settings start from the defaults, take over what the text names and throw on what they
 * cannot accept. The mail test passes line breaks in the header values to show that they cannot
 * add a header of their own.
 */
#include "servers/backend/Mailer.h"
#include "servers/backend/ServerSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace racing::server {
namespace {

using ::testing::HasSubstr;

TEST(Settings, AFileOverridesOnlyWhatItNames) {
    const ServerSettings settings = parseSettings(R"({
        "titleId": "ABC12", "argon2Passes": 3, "argon2MemoryBytes": 67108864,
        "failedLoginsPerAccount": 7, "failedLoginWindowSeconds": 60,
        "smtpUrl": "smtp://mail.example.org:587", "recoveryLinkBase": "https://example.org/recover"})");
    EXPECT_EQ(settings.titleId, "ABC12");
    EXPECT_EQ(settings.hashCost.passes, 3u);
    // 67108864 bytes is 64 * 1048576, or 64 MiB.
    EXPECT_EQ(settings.hashCost.memoryBytes, 64u << 20);
    EXPECT_EQ(settings.failedLoginsPerAccount.maxEvents, 7);
    EXPECT_EQ(settings.failedLoginsPerAccount.windowSeconds, 60);
    // The single key failedLoginWindowSeconds sets the window of both limits, per account and per
    // address.
    EXPECT_EQ(settings.failedLoginsPerAddress.windowSeconds, 60);
    EXPECT_EQ(settings.smtp.url, "smtp://mail.example.org:587");
    // Not named in the text, so this is the default: TLS is required unless it is switched off.
    EXPECT_TRUE(settings.smtp.requireTls);
    EXPECT_EQ(settings.port, ServerSettings{}.port);
}

TEST(Settings, TheDefaultCostIsAtLeastTheOwaspMinimum) {
    const HashCost cost = ServerSettings{}.hashCost;
    EXPECT_GE(cost.passes, 2u);
    EXPECT_GE(cost.memoryBytes, 19u << 20);
}

TEST(Settings, MistakesAreErrorsNotSilence) {
    // In turn: a key in the wrong case, a number given as a string, a list instead of an object,
    // JSON cut short, and a count that is negative and fractional.
    for (const char* text : {R"({"titleID": "x"})", R"({"port": "8080"})", "[1]", "{", R"({"argon2Passes": -1.5})"}) {
        EXPECT_THROW(parseSettings(text), std::runtime_error) << text;
    }
}

TEST(MailFormat, HeadersCannotBeSplitAndLinesEndInCrlf) {
    const std::string mail = formatMail({"accounts@example.org", "victim@example.com\r\nBcc: other@example.com",
                                         "Reset\nBcc: x@example.com", "line one\nline two"},
                                        "id@host", "Tue, 02 Jan 2024 15:04:05 +0000");
    // The line break is removed and the rest is joined on, so the injected text stays inside the
    // To value.
    EXPECT_THAT(mail, HasSubstr("To: victim@example.comBcc: other@example.com\r\n"));
    EXPECT_THAT(mail, Not(HasSubstr("\r\nBcc:")));
    // The blank line ends the headers; bare line feeds in the body become CRLF, and the last line
    // gets one too.
    EXPECT_THAT(mail, HasSubstr("\r\n\r\nline one\r\nline two\r\n"));
}

}  // namespace
}  // namespace racing::server
