/*
 * Checks the validators for e-mail addresses, passwords and user names at the edges of what they
 * accept. Each returns an optional that is empty for good input and holds the message for the
 * player otherwise, so a value means refusal. The last test looks at the form of those messages.
 */
#include "servers/backend/Validation.h"

#include <gtest/gtest.h>

namespace racing::server {
namespace {

TEST(Validation, EmailAddressesMustBeWellFormed) {
    // The two long cases are built to exceed lengths: 65 characters before the @ is one more than
    // SMTP allows, and the second address is 256 characters in all.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"rider@example.com", true},      {"first.last+tag@mail.example.org", true},
        {"o'neil@example.co", true},      {"UPPER@EXAMPLE.COM", true},
        {"", false},                      {"rider", false},
        {"rider@", false},                {"@example.com", false},
        {"rider@localhost", false},       {"rider@example.c", false},
        {"rider@example.123", false},     {".rider@example.com", false},
        {"ri..der@example.com", false},   {"rider.@example.com", false},
        {"rider@-example.com", false},    {"rider@example..com", false},
        {"rid er@example.com", false},    {"rider@exa_mple.com", false},
        {"rider@example.com\n", false},   {"a:b@example.com", false},
        {std::string(65, 'a') + "@example.com", false},
        {"a@" + std::string(250, 'b') + ".com", false},
    };
    for (const auto& [email, accepted] : cases) {
        // Negated because a value is a complaint; the table lists whether the address is accepted.
        EXPECT_EQ(!checkEmail(email).has_value(), accepted) << email;
    }
}

TEST(Validation, PasswordsAndUserNamesHaveBoundedLengths) {
    // True means refused here: 5 characters are too few, 6 and 100 are accepted, and 101 are too
    // many.
    EXPECT_TRUE(checkPassword("12345"));
    EXPECT_FALSE(checkPassword("123456"));
    EXPECT_FALSE(checkPassword(std::string(100, 'x')));
    EXPECT_TRUE(checkPassword(std::string(101, 'x')));

    // Accepted lengths run from 3 to 20, with 2 and 21 as the nearest failures. Spaces are fine
    // inside a name but not at either end.
    const std::vector<std::pair<std::string, bool>> names = {
        {"abc", true}, {"Speed Racer_01", true}, {"a.b-c", true}, {std::string(20, 'n'), true},
        {"", false}, {"ab", false}, {std::string(21, 'n'), false}, {" lead", false}, {"trail ", false},
        {"co:lon", false}, {"new\nline", false}, {"<b>", false},
    };
    for (const auto& [name, accepted] : names) {
        EXPECT_EQ(!checkUserName(name).has_value(), accepted) << name;
    }
}

TEST(Validation, NoMessageHoldsAColonOrALineBreak) {
    // Empty input is refused by all three validators, as the tests above show for e-mails and
    // names, so each optional holds a message to take out.
    for (const auto& message : {*checkEmail(""), *checkPassword(""), *checkUserName("")}) {
        EXPECT_EQ(message.find_first_of(":\n"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace racing::server
