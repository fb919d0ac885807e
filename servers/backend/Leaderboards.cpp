/*
 * Checks and stores posted statistics, and answers leaderboard pages from a cache of finished JSON
 * text. The two paths meet in an atomic version: update() moves it once its database write has
 * returned, and page() compares it with the version a cached page was made under. The cache has
 * its own shared mutex, so cache hits run side by side and no lock is held during the database
 * read.
 */
#include "servers/backend/Leaderboards.h"

#include "servers/backend/ApiError.h"
#include "servers/backend/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <mutex>

namespace racing::server {

void Leaderboards::update(const std::string& playerId, const std::vector<store::StatisticValue>& statistics) {
    if (!updatesPerAccount_.tryRecord(playerId)) {
        Log::warning("statistics update refused, too many player=" + playerId);
        throw ApiErrorException{errors::tooManyAttempts()};
    }
    database_.write([&](SqlConnection& db) {
        const std::int64_t now = clock_.nowMicros();
        // One snapshot serves the whole list, so a name given twice is measured against the same
        // stored value both times.
        const std::vector<store::StatisticValue> stored = store::statistics(db, playerId);
        for (const auto& statistic : statistics) {
            const auto before = std::find_if(stored.begin(), stored.end(),
                                             [&](const store::StatisticValue& s) { return s.name == statistic.name; });
            // A statistic not stored yet starts from zero.
            const std::int64_t rise = statistic.value - (before == stored.end() ? 0 : before->value);
            // Only rises are bounded; a lower value gives a negative rise and passes. With a bound
            // of 100 and 250 stored, 350 is accepted and 351 refused.
            if (rise > maxRise_) {
                Log::warning("statistics update refused, rise " + std::to_string(rise) + " player=" + playerId);
                throw ApiErrorException{errors::invalidParameters(
                    {{"Value", {"A statistic may rise by at most " + std::to_string(maxRise_) + " in one update."}}})};
            }
            store::setStatistic(db, playerId, statistic, now);
        }
    });
    ++version_;
}

std::string Leaderboards::page(const std::string& name, std::int64_t start, std::int64_t count) {
    const std::string key = name + '\n' + std::to_string(start) + '\n' + std::to_string(count);
    // Taken before the database is read, so that an update landing during the read leaves this
    // page with an old version. Taken afterwards, it could mark stale rows as current.
    const std::uint64_t version = version_.load();
    const std::int64_t now = clock_.nowMicros();
    {
        std::shared_lock lock(mutex_);
        const auto found = pages_.find(key);
        if (found != pages_.end() && found->second.version == version &&
            now - found->second.madeMicros < kMaxPageAgeMicros) {
            return found->second.json;
        }
    }
    std::vector<store::LeaderboardRow> rows;
    database_.read([&](SqlConnection& db) { rows = store::leaderboard(db, name, start, count); });
    nlohmann::json entries = nlohmann::json::array();
    std::int64_t position = start;
    for (const auto& row : rows) {
        entries.push_back({{"Position", position++},
                           {"PlayerId", row.playerId},
                           {"StatValue", row.value},
                           {"DisplayName", row.displayName}});
    }
    std::string json = entries.dump();
    std::unique_lock lock(mutex_);
    // Dropping everything keeps the map at 1000 entries or fewer without tracking use; a page
    // still wanted is rebuilt on its next request.
    if (pages_.size() >= kMaxCachedPages) {
        pages_.clear();
    }
    pages_[key] = Cached{version, now, json};
    return json;
}

}  // namespace racing::server
