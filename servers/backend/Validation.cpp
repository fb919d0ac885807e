/*
 * Checks account fields and builds the key for case-insensitive comparison. The e-mail check
 * splits the address and tests each half with its own helper. Refusals come back as message text,
 * acceptance as an empty optional, and no check alters its input.
 */
#include "servers/backend/Validation.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace racing::server {
namespace {

bool isLocalChar(unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(static_cast<char>(c)) != std::string_view::npos;
}

bool validLocalPart(std::string_view local) {
    // The empty test must come first, since front and back need at least one character.
    if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.' ||
        local.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(local.begin(), local.end(), [](unsigned char c) { return c == '.' || isLocalChar(c); });
}

bool validDomain(std::string_view domain) {
    if (domain.empty() || domain.size() > 253) {
        return false;
    }
    std::size_t labels = 0;
    std::string_view lastLabel;
    std::size_t start = 0;
    // Running while start equals the size gives a trailing dot its own empty label: "com." reaches
    // start 4 and is refused. For "example.com" the labels end at 7 and 11, then start 12 ends the
    // loop.
    while (start <= domain.size()) {
        const std::size_t dot = std::min(domain.find('.', start), domain.size());
        const std::string_view label = domain.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; })) {
            return false;
        }
        ++labels;
        lastLabel = label;
        start = dot + 1;
    }
    return labels >= 2 && lastLabel.size() >= 2 &&
           std::all_of(lastLabel.begin(), lastLabel.end(), [](unsigned char c) { return std::isalpha(c); });
}

}  // namespace

std::optional<std::string> checkEmail(const std::string& email) {
    // Splitting at the last '@' pushes an earlier one into the local part, where isLocalChar
    // refuses it.
    const std::size_t at = email.rfind('@');
    if (email.size() > 254 || at == std::string::npos ||
        !validLocalPart(std::string_view(email).substr(0, at)) ||
        !validDomain(std::string_view(email).substr(at + 1))) {
        return "Email address is not valid.";
    }
    return std::nullopt;
}

std::optional<std::string> checkPassword(const std::string& password) {
    if (password.size() < kMinPasswordLength || password.size() > kMaxPasswordLength) {
        return "Password must be between 6 and 100 characters.";
    }
    return std::nullopt;
}

std::optional<std::string> checkUserName(const std::string& userName) {
    const bool allowedChars = std::all_of(userName.begin(), userName.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' ';
    });
    // The length test shields front and back from an empty name, which passes the character test.
    if (userName.size() < kMinUserNameLength || userName.size() > kMaxUserNameLength || !allowedChars ||
        userName.front() == ' ' || userName.back() == ' ') {
        return "User name must be 3 to 20 letters, digits, blanks, dots, dashes or underscores.";
    }
    return std::nullopt;
}

std::string lookupKey(const std::string& text) {
    std::string key = text;
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

}  // namespace racing::server
