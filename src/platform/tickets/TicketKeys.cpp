/*
 * Makes Ed25519 key pairs, random or from a seed, and throws when libsodium cannot start.
 */
#include "platform/tickets/TicketKeys.h"

#include <sodium.h>

#include <stdexcept>

namespace tickets {
void initialiseCrypto() {
  // sodium_init returns 1 when already initialised, so only negative values are failures.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
}

KeyPair generateKeyPair() {
  initialiseCrypto();
  KeyPair pair;
  crypto_sign_keypair(pair.publicKey.data(), pair.secretKey.data());
  return pair;
}

KeyPair keyPairFromSeed(const std::array<std::uint8_t, 32>& seed) {
  initialiseCrypto();
  KeyPair pair;
  crypto_sign_seed_keypair(pair.publicKey.data(), pair.secretKey.data(), seed.data());
  return pair;
}

}  // namespace tickets
