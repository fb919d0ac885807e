#pragma once
// The Ed25519 key pair that signs room tickets: the accounts server holds the secret key, every room server
// the public key.
#include <array>
#include <cstdint>

namespace tickets {

using PublicKey = std::array<std::uint8_t, 32>;
using SecretKey = std::array<std::uint8_t, 64>;

struct KeyPair {
  PublicKey publicKey{};
  SecretKey secretKey{};
};

// Initialises libsodium (once; later calls do nothing). Every function of this library calls it.
void initialiseCrypto();

KeyPair generateKeyPair();
// The same pair every time for one seed: test keys that a test, the load generator and its server agree on.
KeyPair keyPairFromSeed(const std::array<std::uint8_t, 32>& seed);

}  // namespace tickets
