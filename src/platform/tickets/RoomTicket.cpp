/*
 * Builds, signs, parses and checks room tickets. signedPart and parse are mirror images: a change
 * to the order or width of a field must be made in both, together with the version. signTicket
 * appends the signature to the signed part and encodes the whole; verifyTicket parses it, checks
 * the signature over the bytes as received, and only then judges the claims. claimsProblem holds
 * the length rules for both directions.
 */
#include "platform/tickets/RoomTicket.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/tickets/KeyText.h"

namespace tickets {
namespace {

constexpr std::size_t SignatureBytes = crypto_sign_BYTES;

void putText(std::vector<std::uint8_t>& out, const std::string& text) {
  // One byte holds the length, which works because signTicket has already held each text to 128
  // bytes; a size of 300 would wrap to 44.
  out.push_back(static_cast<std::uint8_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

std::vector<std::uint8_t> signedPart(const RoomTicketClaims& c) {
  std::vector<std::uint8_t> out;
  out.push_back(TicketVersion);
  for (const auto* text : {&c.accountId, &c.displayName, &c.appId, &c.region}) putText(out, *text);
  auto expiry = static_cast<std::uint64_t>(c.expiresAt);
  // Highest byte first: an expiry of 258 becomes six zero bytes, then 1 and 2.
  for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(expiry >> shift));
  out.insert(out.end(), c.nonce.begin(), c.nonce.end());
  out.insert(out.end(), c.sessionKey.begin(), c.sessionKey.end());
  return out;
}

// Reads the binary form front to back; any short read leaves `ok` false.
struct Reader {
  const std::vector<std::uint8_t>& bytes;
  std::size_t at = 0;
  bool ok = true;

  bool take(std::size_t n) {
    // A failure sticks, so later reads yield zeros or empty values and the caller can test ok once
    // at the end. As at never passes the size, the subtraction cannot wrap.
    if (!ok || bytes.size() - at < n) ok = false;
    return ok;
  }
  std::uint8_t byte() { return take(1) ? bytes[at++] : 0; }
  std::string text() {
    std::size_t n = byte();
    if (!take(n)) return {};
    std::string value(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
    return value;
  }
  template <std::size_t N>
  std::array<std::uint8_t, N> fixed() {
    std::array<std::uint8_t, N> value{};
    if (!take(N)) return value;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), N, value.begin());
    at += N;
    return value;
  }
};

struct Parsed {
  RoomTicketClaims claims;
  std::vector<std::uint8_t> bytes;  // the signed part, then the signature
};

std::optional<Parsed> parse(std::string_view ticket) {
  // The longest valid ticket has 637 bytes, which is 850 characters, so the limit cuts off no
  // ticket that signTicket can make.
  if (ticket.size() > MaxTicketChars) return std::nullopt;
  auto bytes = fromBase64Url(ticket);
  if (!bytes) return std::nullopt;
  Parsed parsed{{}, std::move(*bytes)};
  Reader in{parsed.bytes};
  if (in.byte() != TicketVersion) return std::nullopt;
  RoomTicketClaims& c = parsed.claims;
  c.accountId = in.text();
  c.displayName = in.text();
  c.appId = in.text();
  c.region = in.text();
  std::uint64_t expiry = 0;
  for (int i = 0; i < 8; ++i) expiry = expiry << 8 | in.byte();
  c.expiresAt = static_cast<std::int64_t>(expiry);
  c.nonce = in.fixed<16>();
  c.sessionKey = in.fixed<32>();
  // The fields count for nothing before this check. Exactly one signature must remain, so extra
  // bytes are refused, and the claim lengths are checked again because a length byte can say up to
  // 255.
  if (!in.ok || parsed.bytes.size() - in.at != SignatureBytes || !claimsProblem(c).empty()) return std::nullopt;
  return parsed;
}

}  // namespace

Nonce newNonce() {
  initialiseCrypto();
  Nonce nonce{};
  randombytes_buf(nonce.data(), nonce.size());
  return nonce;
}

std::string claimsProblem(const RoomTicketClaims& c) {
  if (c.accountId.empty() || c.accountId.size() > MaxClaimBytes) return "the account id must be 1 to 128 bytes";
  if (c.displayName.size() > MaxClaimBytes) return "the display name must be at most 128 bytes";
  if (c.appId.empty() || c.appId.size() > MaxClaimBytes) return "the application id must be 1 to 128 bytes";
  if (c.region.empty() || c.region.size() > MaxClaimBytes) return "the region must be 1 to 128 bytes";
  return {};
}

std::string signTicket(const RoomTicketClaims& claims, const SecretKey& key) {
  if (auto problem = claimsProblem(claims); !problem.empty()) throw std::invalid_argument(problem);
  initialiseCrypto();
  std::vector<std::uint8_t> bytes = signedPart(claims);
  std::size_t length = bytes.size();
  // The buffer grows before its address is taken, as resizing may move it; the signature then goes
  // straight behind the bytes it covers.
  bytes.resize(length + SignatureBytes);
  crypto_sign_detached(bytes.data() + length, nullptr, bytes.data(), length, key.data());
  return toBase64Url(bytes);
}

const char* toString(TicketRefusal refusal) {
  switch (refusal) {
    case TicketRefusal::Malformed: return "malformed ticket";
    case TicketRefusal::BadSignature: return "bad ticket signature";
    case TicketRefusal::Expired: return "expired ticket";
    case TicketRefusal::WrongApplication: return "ticket for another application";
    case TicketRefusal::WrongRegion: return "ticket for another region";
  }
  return "?";
}

std::optional<RoomTicketClaims> readTicketClaims(std::string_view ticket) {
  auto parsed = parse(ticket);
  if (!parsed) return std::nullopt;
  return std::move(parsed->claims);
}

TicketCheck verifyTicket(std::string_view ticket, const PublicKey& key, const TicketExpectation& expected) {
  initialiseCrypto();
  auto parsed = parse(ticket);
  if (!parsed) return {std::nullopt, TicketRefusal::Malformed};
  // Cannot go below zero: parse accepts a ticket only when a whole signature follows the fields.
  std::size_t length = parsed->bytes.size() - SignatureBytes;
  if (crypto_sign_verify_detached(parsed->bytes.data() + length, parsed->bytes.data(), length, key.data()) != 0) {
    return {std::nullopt, TicketRefusal::BadSignature};
  }
  const RoomTicketClaims& c = parsed->claims;
  if (c.expiresAt <= expected.nowSeconds) return {std::nullopt, TicketRefusal::Expired};
  if (c.appId != expected.appId) return {std::nullopt, TicketRefusal::WrongApplication};
  if (c.region != expected.region) return {std::nullopt, TicketRefusal::WrongRegion};
  // The refusal is a mere filler here; set claims are what marks acceptance.
  return {std::move(parsed->claims), TicketRefusal::Malformed};
}

}  // namespace tickets
