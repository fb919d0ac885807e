#pragma once

#include "servers/backend/Clock.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace racing::server {

struct RateLimit {
    int maxEvents = 10;
    std::int64_t windowSeconds = 900;
};

// Counts events per key in a fixed time window. Kept in memory: each server instance limits on
// its own, which bounds guessing per instance and is documented for operators.
class RateLimiter {
public:
    RateLimiter(RateLimit limit, const Clock& clock) : limit_(limit), clock_(clock) {}

    bool exceeded(const std::string& key);
    void record(const std::string& key);
    // Records the event and tells whether it was still within the limit.
    bool tryRecord(const std::string& key);

private:
    struct Window {
        std::int64_t startMicros = 0;
        int count = 0;
    };
    Window& current(const std::string& key, std::int64_t now);
    void forgetOldWindows(std::int64_t now);

    RateLimit limit_;
    const Clock& clock_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace racing::server
