/*
 * Derives two one-way session keys from an X25519 exchange and uses them to seal and open frames
 * with ChaCha20-Poly1305. A frame is an 8-byte little-endian counter, then the ciphertext with its
 * 16-byte tag. Each channel keeps its own counters, one for sealing and one for opening. Both ends
 * must pass the same channel number, since it is part of the nonce.
 */
#include "platform/rooms/protocol/SessionCipher.h"

#include <sodium.h>

#include <stdexcept>

namespace rooms {
namespace {

static_assert(crypto_kx_PUBLICKEYBYTES == 32 && crypto_kx_SESSIONKEYBYTES == 32);
static_assert(crypto_aead_chacha20poly1305_ietf_ABYTES == 16 && crypto_aead_chacha20poly1305_ietf_NPUBBYTES == 12);

using Nonce = std::array<std::uint8_t, 12>;

// Channel in byte 0, counter in bytes 4 to 11, the rest zero. The channels share one key, so
// without the channel byte frame 5 of each would use the same nonce, which must not happen under
// this cipher.
Nonce nonceOf(int channel, std::uint64_t counter) {
  Nonce nonce{};
  nonce[0] = static_cast<std::uint8_t>(channel);
  for (int i = 0; i < 8; ++i) nonce[4 + i] = static_cast<std::uint8_t>(counter >> (8 * i));
  return nonce;
}

}  // namespace

ExchangeKeyPair ExchangeKeyPair::generate() {
  // Returns 1 when the library is already initialised, so repeated calls are fine; only a negative
  // result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
  ExchangeKeyPair pair;
  crypto_kx_keypair(pair.publicKey.data(), pair.secretKey.data());
  return pair;
}

// The client's receive key equals the server's send key and the other way round, so each end must
// call the function for its own role. A key of the wrong length or one libsodium rejects gives
// nullopt.
std::optional<SessionKeys> clientSessionKeys(const ExchangeKeyPair& client, std::span<const std::uint8_t> serverKey) {
  if (serverKey.size() != crypto_kx_PUBLICKEYBYTES) return std::nullopt;
  SessionKeys keys;
  if (crypto_kx_client_session_keys(keys.receive.data(), keys.send.data(), client.publicKey.data(),
                                    client.secretKey.data(), serverKey.data()) != 0) {
    return std::nullopt;
  }
  return keys;
}

std::optional<SessionKeys> serverSessionKeys(const ExchangeKeyPair& server, std::span<const std::uint8_t> clientKey) {
  if (clientKey.size() != crypto_kx_PUBLICKEYBYTES) return std::nullopt;
  SessionKeys keys;
  if (crypto_kx_server_session_keys(keys.receive.data(), keys.send.data(), server.publicKey.data(),
                                    server.secretKey.data(), clientKey.data()) != 0) {
    return std::nullopt;
  }
  return keys;
}

void SessionCipher::seal(int channel, std::span<const std::uint8_t> message, std::vector<std::uint8_t>& frame) {
  // Raised before use, so no two frames of a channel share a counter. at() throws for a channel
  // out of range.
  std::uint64_t counter = ++sent_.at(static_cast<std::size_t>(channel));
  frame.resize(Overhead + message.size());
  for (int i = 0; i < 8; ++i) frame[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(counter >> (8 * i));
  Nonce nonce = nonceOf(channel, counter);
  unsigned long long length = 0;
  crypto_aead_chacha20poly1305_ietf_encrypt(frame.data() + 8, &length, message.data(), message.size(), nullptr, 0,
                                            nullptr, nonce.data(), keys_.send.data());
}

bool SessionCipher::open(int channel, std::span<const std::uint8_t> frame, std::vector<std::uint8_t>& message) {
  if (channel < 0 || channel >= ChannelCount || frame.size() < Overhead) return false;
  std::uint64_t counter = 0;
  for (int i = 0; i < 8; ++i) counter |= static_cast<std::uint64_t>(frame[static_cast<std::size_t>(i)]) << (8 * i);
  auto& last = opened_[static_cast<std::size_t>(channel)];
  // Counters must rise but may skip: after 5, frame 9 opens and a late 7 is refused. Lost stream
  // packets therefore do no harm.
  if (counter <= last) return false;
  Nonce nonce = nonceOf(channel, counter);
  message.resize(frame.size() - Overhead);
  unsigned long long length = 0;
  if (crypto_aead_chacha20poly1305_ietf_decrypt(message.data(), &length, nullptr, frame.data() + 8, frame.size() - 8,
                                                nullptr, 0, nonce.data(), keys_.receive.data()) != 0) {
    message.clear();
    return false;
  }
  // Moved only once the tag has verified. Done earlier, a damaged frame with a huge counter would
  // make every later good frame look old.
  last = counter;
  return true;
}

}  // namespace rooms
