/*
 * Counts events per key in windows of fixed length, which current restarts once they have run out.
 * record counts without asking, exceeded asks without counting, and tryRecord does both under one
 * lock, so two threads cannot both take the last free place. The private helpers expect mutex_ to
 * be held.
 */
#include "servers/backend/RateLimiter.h"

namespace racing::server {

RateLimiter::Window& RateLimiter::current(const std::string& key, std::int64_t now) {
    // A new key starts at 0, so with a present-day clock its window counts as run out and opens
    // now. With 900 seconds, an event 899 seconds later still falls in it and one at 900 opens the
    // next.
    Window& window = windows_[key];
    if (now - window.startMicros >= limit_.windowSeconds * kMicrosPerSecond) {
        window = Window{now, 0};
    }
    return window;
}

// Bounds memory under a flood of distinct keys: old windows count nothing, so they can go.
void RateLimiter::forgetOldWindows(std::int64_t now) {
    if (windows_.size() < 100000) {
        return;
    }
    std::erase_if(windows_, [&](const auto& entry) {
        return now - entry.second.startMicros >= limit_.windowSeconds * kMicrosPerSecond;
    });
}

bool RateLimiter::exceeded(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Looked up first, so that asking about an unknown key adds no entry.
    const auto found = windows_.find(key);
    if (found == windows_.end()) {
        return false;
    }
    return current(key, clock_.nowMicros()).count >= limit_.maxEvents;
}

void RateLimiter::record(const std::string& key) {
    std::lock_guard lock(mutex_);
    const std::int64_t now = clock_.nowMicros();
    forgetOldWindows(now);
    ++current(key, now).count;
}

bool RateLimiter::tryRecord(const std::string& key) {
    std::lock_guard lock(mutex_);
    const std::int64_t now = clock_.nowMicros();
    forgetOldWindows(now);
    Window& window = current(key, now);
    if (window.count >= limit_.maxEvents) {
        return false;
    }
    ++window.count;
    return true;
}

}  // namespace racing::server
