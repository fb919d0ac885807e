// Fuzzes the room-ticket parser and checker with any text a client may present. A ticket whose claims read
// must sign again to a ticket with the same claims; no input verifies against a key that never signed it.
#include <cstddef>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/tickets/RoomTicket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tickets::KeyPair pair = tickets::keyPairFromSeed({1, 2, 3});
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tickets::TicketCheck check = tickets::verifyTicket(text, pair.publicKey, {"racing", "local", 0});
  if (check) std::abort();  // the fuzzer cannot forge this key's signature
  const auto claims = tickets::readTicketClaims(text);
  if (!claims) return 0;
  if (!tickets::claimsProblem(*claims).empty()) std::abort();
  const std::string signedAgain = tickets::signTicket(*claims, pair.secretKey);
  const auto reread = tickets::readTicketClaims(signedAgain);
  if (!reread || !(*reread == *claims)) std::abort();
  if (claims->expiresAt == INT64_MIN) return 0;  // no moment before it to check at
  const tickets::TicketCheck verified =
      tickets::verifyTicket(signedAgain, pair.publicKey, {claims->appId, claims->region, claims->expiresAt - 1});
  if (!verified || !(*verified.claims == *claims)) std::abort();
  return 0;
}
