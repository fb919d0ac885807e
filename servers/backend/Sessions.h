#pragma once

#include "servers/backend/Clock.h"
#include "servers/backend/Database.h"

#include <cstdint>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace racing::server {

// Session tickets: handed out once, stored only as a digest, expiring. Checked tickets are kept in
// memory for a short while so that reads and updates need no store lookup; a revocation made by
// another server instance therefore takes effect within that while.
class Sessions {
public:
    Sessions(Database& database, const Clock& clock, std::int64_t lifetimeSeconds)
        : database_(database), clock_(clock), lifetimeMicros_(lifetimeSeconds * kMicrosPerSecond) {}

    // Inside a write: stores a new session and returns its ticket.
    std::string open(SqlConnection& writer, const std::string& playerId);
    // The ticket's player, or nothing when the ticket is unknown or expired.
    std::optional<std::string> playerOf(const std::string& ticket);
    // Ends this one session: the ticket is refused from now on, here and (after the recheck) elsewhere.
    void close(const std::string& ticket);
    // After a write that removed the player's sessions.
    void forgetPlayer(const std::string& playerId);

private:
    struct Known {
        std::string playerId;
        std::int64_t expiresMicros = 0;
        std::int64_t checkedMicros = 0;
        bool closed = false;  // signed out here
    };
    static constexpr std::int64_t kRecheckMicros = 60 * kMicrosPerSecond;
    static constexpr std::size_t kMaxKnown = 200000;

    Database& database_;
    const Clock& clock_;
    std::int64_t lifetimeMicros_;
    std::shared_mutex mutex_;
    std::unordered_map<std::string, Known> known_;
};

}  // namespace racing::server
