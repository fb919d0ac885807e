#pragma once
// Room tickets: what the accounts server vouches for when a signed-in player connects to a room server. A
// ticket is printable text (unpadded base64url) of a versioned binary form followed by an Ed25519 signature
// over it. The room server holds only the public key and checks the signature, the clock, the application and
// the region.
//
// Binary form, version 1: byte version; then account id, display name, application id and region, each a
// byte length and that many UTF-8 bytes; 8 bytes expiry (unix seconds, big-endian, signed); 16 bytes nonce;
// 32 bytes session key; then the 64-byte signature.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tickets/TicketKeys.h"

namespace tickets {

inline constexpr std::uint8_t TicketVersion = 1;
inline constexpr std::size_t MaxClaimBytes = 128;      // each text claim
inline constexpr std::size_t MaxTicketChars = 1024;    // longer text is refused unread

using Nonce = std::array<std::uint8_t, 16>;
// The X25519 public key the client uses for this one connection's key exchange: naming it in the signed
// ticket means no one on the way can swap it for their own.
using SessionKey = std::array<std::uint8_t, 32>;

struct RoomTicketClaims {
  std::string accountId;    // 1..128 bytes
  std::string displayName;  // 0..128 bytes
  std::string appId;        // 1..128 bytes
  std::string region;       // 1..128 bytes
  std::int64_t expiresAt = 0;  // unix seconds
  Nonce nonce{};
  SessionKey sessionKey{};
  friend bool operator==(const RoomTicketClaims&, const RoomTicketClaims&) = default;
};

// A fresh random nonce.
Nonce newNonce();

// Empty when every claim is within its length; otherwise what is wrong.
std::string claimsProblem(const RoomTicketClaims& claims);

// Signs the claims. Throws std::invalid_argument when claimsProblem() names a problem.
std::string signTicket(const RoomTicketClaims& claims, const SecretKey& key);

enum class TicketRefusal { Malformed, BadSignature, Expired, WrongApplication, WrongRegion };
const char* toString(TicketRefusal refusal);

struct TicketExpectation {
  std::string_view appId;
  std::string_view region;
  std::int64_t nowSeconds = 0;
};

struct TicketCheck {
  std::optional<RoomTicketClaims> claims;     // set when the ticket is accepted
  TicketRefusal refusal = TicketRefusal::Malformed;  // why not, otherwise
  explicit operator bool() const { return claims.has_value(); }
};

// Reads the claims without checking the signature; nothing when the text is not a well-formed ticket.
std::optional<RoomTicketClaims> readTicketClaims(std::string_view ticket);

// A ticket is accepted when it is well formed, signed by `key`, not yet expired (expiresAt > now) and made
// for this application and region; the first failing check, in that order, is the refusal.
TicketCheck verifyTicket(std::string_view ticket, const PublicKey& key, const TicketExpectation& expected);

}  // namespace tickets
