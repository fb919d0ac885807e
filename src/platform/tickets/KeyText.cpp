/*
 * Converts bytes and keys to unpadded base64url and back through libsodium. Key parsing trims the
 * text, decodes it strictly and then insists on the exact key length.
 */
#include "platform/tickets/KeyText.h"

#include <sodium.h>

#include <algorithm>

namespace tickets {
namespace {

std::string_view trimmed(std::string_view text) {
  const char* space = " \t\r\n";
  // Text of white space alone becomes empty; otherwise a last non-space character is sure to exist
  // for the length below.
  auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> keyFromText(std::string_view text) {
  auto bytes = fromBase64Url(trimmed(text));
  if (!bytes || bytes->size() != N) return std::nullopt;
  std::array<std::uint8_t, N> key{};
  std::copy(bytes->begin(), bytes->end(), key.begin());
  return key;
}

}  // namespace

std::string toBase64Url(std::span<const std::uint8_t> bytes) {
  constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  // The length includes a terminating zero: 32 bytes need 43 characters, so 44 are reserved.
  std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

std::optional<std::vector<std::uint8_t>> fromBase64Url(std::string_view text) {
  // Rounded up to be large enough: 43 characters give room for 33 bytes, of which 32 are used.
  std::vector<std::uint8_t> bytes(text.size() * 3 / 4 + 1);
  std::size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium stops at a foreign character without failing, so the end must
  // be compared too.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string publicKeyText(const PublicKey& key) { return toBase64Url(key); }
std::string secretKeyText(const SecretKey& key) { return toBase64Url(key); }
std::optional<PublicKey> publicKeyFromText(std::string_view text) { return keyFromText<32>(text); }
std::optional<SecretKey> secretKeyFromText(std::string_view text) { return keyFromText<64>(text); }

}  // namespace tickets
