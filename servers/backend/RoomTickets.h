#pragma once

#include "servers/backend/Clock.h"
#include "servers/backend/Database.h"
#include "servers/backend/RateLimiter.h"
#include "servers/backend/ServerSettings.h"

#include "platform/tickets/RoomTicket.h"

#include <cstdint>
#include <optional>
#include <string>

namespace racing::server {

// The secret key the settings name (a key file, or the pair kept in a folder and made there on first
// start); nothing when neither is set. Throws std::runtime_error with the reason when the key cannot be had.
std::optional<tickets::SecretKey> loadRoomTicketKey(const ServerSettings& settings);

struct IssuedRoomTicket {
    std::string ticket;
    std::int64_t expiresAt = 0;  // unix seconds
};

// Short-lived room tickets for signed-in players: what a room server checks before it lets a connection in.
class RoomTickets {
public:
    RoomTickets(const ServerSettings& settings, Database& database, const Clock& clock);

    bool enabled() const { return key_.has_value(); }
    // Throws ApiErrorException when no key is set or the player asks too often.
    IssuedRoomTicket issue(const std::string& playerId, const std::string& region, const tickets::SessionKey& sessionKey);

private:
    std::optional<tickets::SecretKey> key_;
    std::string appId_;
    std::int64_t lifetimeSeconds_;
    Database& database_;
    const Clock& clock_;
    RateLimiter perAccount_;
};

}  // namespace racing::server
