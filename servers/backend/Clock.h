/*
 * Supplies the current time through one interface, so code that takes a Clock runs unchanged on
 * the system's time or on a time moved by hand.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace racing::server {

// Wall-clock time in microseconds since the epoch; tests move a manual one to expire tickets.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMicros() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMicros() const override {
        // Follows the system's wall clock, so a later call can return a smaller value after the
        // host's time is set back.
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startMicros) : now_(startMicros) {}
    std::int64_t nowMicros() const override { return now_.load(); }
    void advanceSeconds(std::int64_t seconds) { now_ += seconds * 1'000'000; }

private:
    // Atomic, so one thread can advance the time while others read it.
    std::atomic<std::int64_t> now_;
};

inline constexpr std::int64_t kMicrosPerSecond = 1'000'000;

}  // namespace racing::server
