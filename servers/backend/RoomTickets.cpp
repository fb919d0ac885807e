/*
 * Issues signed room tickets to players and finds the key they are signed with. The key is read
 * once, when RoomTickets is built, so a bad key file fails construction and a replaced one takes
 * effect only in a new object. Each issue then passes two gates, a key being present and the
 * player's rate limit, before the claims are filled in and signed.
 */
#include "servers/backend/RoomTickets.h"

#include "servers/backend/AccountStore.h"
#include "servers/backend/ApiError.h"
#include "servers/backend/Log.h"

#include "platform/tickets/KeyFiles.h"

#include <stdexcept>

namespace racing::server {

std::optional<tickets::SecretKey> loadRoomTicketKey(const ServerSettings& settings) {
    // Two sources could name different keys, so setting both is an error instead of one quietly
    // winning.
    if (!settings.roomTicketKeyFile.empty() && !settings.roomTicketKeyFolder.empty()) {
        throw std::runtime_error("set roomTicketKeyFile or roomTicketKeyFolder, not both");
    }
    if (!settings.roomTicketKeyFile.empty()) {
        auto read = tickets::readSecretKeyFile(settings.roomTicketKeyFile);
        if (!read.key) {
            throw std::runtime_error("room-ticket key: " + read.error);
        }
        return read.key;
    }
    if (!settings.roomTicketKeyFolder.empty()) {
        auto pair = tickets::loadOrCreateKeyPair(settings.roomTicketKeyFolder);
        if (!pair.key) {
            throw std::runtime_error("room-ticket key: " + pair.error);
        }
        return pair.key->secretKey;
    }
    // Not an error: the server runs without room tickets, and issue() answers 501.
    return std::nullopt;
}

RoomTickets::RoomTickets(const ServerSettings& settings, Database& database, const Clock& clock)
    : key_(loadRoomTicketKey(settings)),
      appId_(settings.roomAppId),
      lifetimeSeconds_(settings.roomTicketLifetimeSeconds),
      database_(database),
      clock_(clock),
      perAccount_(settings.roomTicketsPerAccount, clock) {}

IssuedRoomTicket RoomTickets::issue(const std::string& playerId, const std::string& region,
                                    const tickets::SessionKey& sessionKey) {
    if (!key_) {
        throw ApiErrorException{{501, "RoomTicketsNotConfigured", "Room tickets are not configured on this server", {}}};
    }
    // Counted before the store is read or anything signed, so a refused request costs neither.
    if (!perAccount_.tryRecord(playerId)) {
        throw ApiErrorException{errors::tooManyAttempts()};
    }
    tickets::RoomTicketClaims claims;
    claims.accountId = playerId;
    database_.read([&](SqlConnection& db) { claims.displayName = store::userNameOf(db, playerId); });
    claims.appId = appId_;
    claims.region = region;
    // Whole seconds, the fraction dropped: with a lifetime of 60, a clock at 1000.9 s gives 1060.
    claims.expiresAt = clock_.nowMicros() / kMicrosPerSecond + lifetimeSeconds_;
    claims.nonce = tickets::newNonce();
    claims.sessionKey = sessionKey;
    IssuedRoomTicket out{tickets::signTicket(claims, *key_), claims.expiresAt};
    Log::info("room ticket issued player=" + playerId + " region=" + region);
    return out;
}

}  // namespace racing::server
