#pragma once

#include <string>

namespace racing::server {

// A random secret of 256 bits as lowercase hex (session tickets, recovery tokens).
std::string randomToken();
// A random player id: 64 bits as 16 uppercase hex digits.
std::string randomPlayerId();
// What is stored instead of a secret: a keyed-free BLAKE2b digest as hex. The secrets are random
// and long, so a fast digest cannot be reversed by guessing.
std::string tokenDigest(const std::string& token);
// A hex text of the given length (the form of tokens the server handed out).
bool looksLikeToken(const std::string& text);

}  // namespace racing::server
