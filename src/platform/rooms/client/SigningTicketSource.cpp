/*
 * Fills a ticket's claims from the holder, application, region and session key and signs them; the
 * source built on top repeats that for each request, so every ticket gets a fresh nonce and
 * expiry.
 */
#include "platform/rooms/client/SigningTicketSource.h"

#include <chrono>

#include "platform/tickets/KeyText.h"
#include "platform/tickets/RoomTicket.h"

namespace rooms {

std::string signRoomTicket(const tickets::SecretKey& key, const std::string& appId, const std::string& region,
                           const TicketHolder& holder, const std::string& sessionKey, std::int64_t lifetimeSeconds) {
  tickets::RoomTicketClaims claims;
  claims.accountId = holder.accountId;
  claims.displayName = holder.displayName;
  claims.appId = appId;
  claims.region = region;
  using namespace std::chrono;
  // Whole seconds since the clock's epoch: at 1000, a lifetime of 60 gives 1060.
  claims.expiresAt = duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + lifetimeSeconds;
  claims.nonce = tickets::newNonce();
  auto exchangeKey = tickets::fromBase64Url(sessionKey);
  // The claim's array has a fixed size, so only a decoded key of exactly that length is copied.
  if (exchangeKey && exchangeKey->size() == claims.sessionKey.size()) {
    std::copy(exchangeKey->begin(), exchangeKey->end(), claims.sessionKey.begin());
  }
  return tickets::signTicket(claims, key);
}

TicketSource signingTicketSource(const tickets::SecretKey& key, std::string appId, TicketHolder holder,
                                 std::int64_t lifetimeSeconds) {
  // Key, identity and holder are captured by value; `answer` runs before this call returns.
  return [key, appId = std::move(appId), holder = std::move(holder), lifetimeSeconds](
             const std::string& region, const std::string& sessionKey, std::function<void(TicketAnswer)> answer) {
    answer(TicketAnswer{signRoomTicket(key, appId, region, holder, sessionKey, lifetimeSeconds), {}});
  };
}

}  // namespace rooms
