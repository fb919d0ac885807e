#pragma once
// A ticket source that signs its own tickets with a secret key it holds: for tests, the load generator and
// tools that run their own room server with the matching public key. A game gets its tickets from the
// accounts service instead.
#include <cstdint>
#include <string>

#include "platform/rooms/client/RoomTypes.h"
#include "platform/tickets/TicketKeys.h"

namespace rooms {

struct TicketHolder {
  std::string accountId;
  std::string displayName;
};

// A ticket for `holder` on `region` naming `sessionKey` (key text), valid for `lifetimeSeconds` from now.
std::string signRoomTicket(const tickets::SecretKey& key, const std::string& appId, const std::string& region,
                           const TicketHolder& holder, const std::string& sessionKey, std::int64_t lifetimeSeconds = 60);

TicketSource signingTicketSource(const tickets::SecretKey& key, std::string appId, TicketHolder holder,
                                 std::int64_t lifetimeSeconds = 60);

}  // namespace rooms
