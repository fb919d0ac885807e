/*
 * Opens, checks and ends sessions, with the store as the record and known_ as a cache in front of
 * it. Both are keyed by the ticket's digest, so the ticket itself is kept in neither. The mutex
 * guards known_ only and is not held during store calls.
 */
#include "servers/backend/Sessions.h"

#include "servers/backend/AccountStore.h"
#include "servers/backend/Tokens.h"

#include <mutex>

namespace racing::server {

std::string Sessions::open(SqlConnection& writer, const std::string& playerId) {
    const std::int64_t now = clock_.nowMicros();
    const std::string ticket = randomToken();
    // Clears out this player's expired rows at each log-in, through the same writer as the insert.
    store::deleteExpiredSessions(writer, playerId, now);
    store::insertSession(writer, tokenDigest(ticket), playerId, now + lifetimeMicros_);
    return ticket;
}

std::optional<std::string> Sessions::playerOf(const std::string& ticket) {
    if (!looksLikeToken(ticket)) {
        return std::nullopt;
    }
    const std::string digest = tokenDigest(ticket);
    const std::int64_t now = clock_.nowMicros();
    {
        std::shared_lock lock(mutex_);
        const auto found = known_.find(digest);
        // An entry checked 60 seconds ago or more falls through to the store. A closed one has
        // expiry 0, so it is refused below.
        if (found != known_.end() && now - found->second.checkedMicros < kRecheckMicros) {
            if (now >= found->second.expiresMicros) {
                return std::nullopt;
            }
            return found->second.playerId;
        }
    }
    std::optional<store::SessionRow> row;
    database_.read([&](SqlConnection& db) { row = store::sessionByDigest(db, digest); });
    if (!row || now >= row->expiresMicros) {
        return std::nullopt;
    }
    std::unique_lock lock(mutex_);
    if (known_.size() >= kMaxKnown) {
        known_.clear();
    }
    Known& known = known_[digest];
    // close() may have run between the store read and this lock; its mark wins over the row read
    // earlier.
    if (known.closed) {
        return std::nullopt;
    }
    known = Known{row->playerId, row->expiresMicros, now, false};
    return row->playerId;
}

void Sessions::close(const std::string& ticket) {
    if (!looksLikeToken(ticket)) {
        return;
    }
    const std::string digest = tokenDigest(ticket);
    {
        // Marked before the store forgets it, so no check running meanwhile can cache it as valid again.
        std::unique_lock lock(mutex_);
        known_[digest] = Known{"", 0, clock_.nowMicros(), true};
    }
    database_.write([&](SqlConnection& db) { store::deleteSession(db, digest); });
}

void Sessions::forgetPlayer(const std::string& playerId) {
    std::unique_lock lock(mutex_);
    // Entries marked closed hold an empty player id, so they stay when a real player is forgotten.
    std::erase_if(known_, [&](const auto& entry) { return entry.second.playerId == playerId; });
}

}  // namespace racing::server
