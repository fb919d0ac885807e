#pragma once
// The sealed frames of a connection after its handshake (docs/protocol.md, "Handshake and encryption").
// Each side makes an X25519 key pair for the connection; the client's public key is named in its signed room
// ticket, the server's comes in the welcome. Both derive one key per direction. A frame is an 8-byte
// little-endian counter, then the ChaCha20-Poly1305 sealed message; the nonce is the channel and the counter,
// and each channel's counter only rises, so no nonce repeats for a key and a replayed frame is refused.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/rooms/protocol/ProtocolVersion.h"

namespace rooms {

using ExchangeKey = std::array<std::uint8_t, 32>;

struct ExchangeKeyPair {
  ExchangeKey publicKey{}, secretKey{};
  static ExchangeKeyPair generate();
};

struct SessionKeys {
  std::array<std::uint8_t, 32> receive{}, send{};
};

// Nothing when the other side's key is not a usable X25519 key.
std::optional<SessionKeys> clientSessionKeys(const ExchangeKeyPair& client, std::span<const std::uint8_t> serverKey);
std::optional<SessionKeys> serverSessionKeys(const ExchangeKeyPair& server, std::span<const std::uint8_t> clientKey);

class SessionCipher {
 public:
  static constexpr std::size_t Overhead = 8 + 16;  // counter and tag

  explicit SessionCipher(const SessionKeys& keys) : keys_(keys) {}

  // Replaces `frame` with `message` sealed for `channel`.
  void seal(int channel, std::span<const std::uint8_t> message, std::vector<std::uint8_t>& frame);
  // Replaces `message` with the opened frame. False (and `message` empty or as it was) when the frame is cut
  // short, fails to authenticate, or does not come after the last one opened on its channel.
  bool open(int channel, std::span<const std::uint8_t> frame, std::vector<std::uint8_t>& message);

 private:
  SessionKeys keys_;
  std::array<std::uint64_t, ChannelCount> sent_{};    // the last counter sealed, per channel
  std::array<std::uint64_t, ChannelCount> opened_{};  // the last counter opened, per channel
};

}  // namespace rooms
