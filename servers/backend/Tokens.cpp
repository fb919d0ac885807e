/*
 * Creates random identifiers and digests with libsodium and writes them as hex. Tokens and digests
 * share one lowercase form, while player ids use uppercase. The form check tests shape only and
 * says nothing about whether a token was ever issued.
 */
#include "servers/backend/Tokens.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace racing::server {
namespace {

std::string hex(const unsigned char* bytes, std::size_t size, bool upper) {
    // sodium_bin2hex also writes a terminating zero, so 32 bytes need 65 characters; dropping the
    // last leaves 64.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, size);
    out.pop_back();
    if (upper) {
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    }
    return out;
}

}  // namespace

std::string randomToken() {
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes.data(), bytes.size(), false);
}

std::string randomPlayerId() {
    std::array<unsigned char, 8> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes.data(), bytes.size(), true);
}

std::string tokenDigest(const std::string& token) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return hex(digest.data(), digest.size(), false);
}

bool looksLikeToken(const std::string& text) {
    // 32 random bytes give 64 digits, and uppercase is refused because randomToken does not
    // produce it.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace racing::server
