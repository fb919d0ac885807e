#pragma once

#include "servers/backend/AccountStore.h"
#include "servers/backend/Clock.h"
#include "servers/backend/Database.h"
#include "servers/backend/RateLimiter.h"
#include "servers/backend/ServerSettings.h"

#include <atomic>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace racing::server {

// Statistic updates and leaderboard pages. Pages are answered from memory until a statistic
// changes: every committed update moves a version on, and a page made before it is not served
// again. The version moves before the update is acknowledged, so a player reads their own write.
// A page is also remade after a second, for updates made by other server instances.
// An update may raise a value by a bounded step only, and a player may post only so often: a
// client that lies about its score climbs no faster than the bound allows.
class Leaderboards {
public:
    Leaderboards(const ServerSettings& settings, Database& database, const Clock& clock)
        : database_(database),
          clock_(clock),
          maxRise_(settings.maxStatisticRise),
          updatesPerAccount_(settings.statisticUpdatesPerAccount, clock) {}

    // Throws ApiErrorException (and stores nothing) past the rate or the bound.
    void update(const std::string& playerId, const std::vector<store::StatisticValue>& statistics);
    // The page as the JSON text of the answer's "Leaderboard" array.
    std::string page(const std::string& name, std::int64_t start, std::int64_t count);

private:
    struct Cached {
        std::uint64_t version = 0;
        std::int64_t madeMicros = 0;
        std::string json;
    };
    static constexpr std::size_t kMaxCachedPages = 1000;
    static constexpr std::int64_t kMaxPageAgeMicros = kMicrosPerSecond;

    Database& database_;
    const Clock& clock_;
    std::int64_t maxRise_;
    RateLimiter updatesPerAccount_;
    std::atomic<std::uint64_t> version_{0};
    std::shared_mutex mutex_;
    std::unordered_map<std::string, Cached> pages_;
};

}  // namespace racing::server
