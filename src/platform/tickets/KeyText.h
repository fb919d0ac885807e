#pragma once
// Keys as printable text (unpadded base64url): how key files and settings hold them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tickets/TicketKeys.h"

namespace tickets {

std::string toBase64Url(std::span<const std::uint8_t> bytes);
// Nothing when `text` is not unpadded base64url.
std::optional<std::vector<std::uint8_t>> fromBase64Url(std::string_view text);

std::string publicKeyText(const PublicKey& key);
std::string secretKeyText(const SecretKey& key);
// Nothing when the text is not a key of that kind; surrounding white space is ignored.
std::optional<PublicKey> publicKeyFromText(std::string_view text);
std::optional<SecretKey> secretKeyFromText(std::string_view text);

}  // namespace tickets
