#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace racing::server {

struct HashCost {
    std::uint64_t passes = 2;                // argon2id time cost
    std::size_t memoryBytes = 19u << 20;     // 19 MiB with 2 passes: the OWASP minimum
};

// argon2id through libsodium, with a cap on hashes running at once: each hash holds its memory
// for its whole run, so a burst of log-ins waits here instead of exhausting memory. Waiters are
// served first come, first served, so the longest wait stays near (waiting / cap) hash times.
// New passwords (registration, recovery) may not take the slots kept for log-ins, so a flood of
// registrations leaves log-ins a share of the hashing.
class PasswordHasher {
public:
    // `keptForLogins` is lowered to leave new passwords one slot.
    PasswordHasher(HashCost cost, std::size_t maxConcurrent, std::size_t keptForLogins,
                   std::chrono::milliseconds maxWait);

    // Hashes a new password. Nothing when no slot freed up within the wait (the caller answers "busy").
    std::optional<std::string> hash(const std::string& password);
    // Nothing when busy; otherwise whether the password matches the stored hash.
    std::optional<bool> verify(const std::string& storedHash, const std::string& password);

    std::size_t maxConcurrent() const { return maxConcurrent_; }
    std::size_t keptForLogins() const { return maxConcurrent_ - maxNewPasswords_; }

private:
    enum class Work { LogIn, NewPassword };
    bool acquire(Work work);
    void release(Work work);
    bool mayStart(Work work) const;
    void start(Work work);

    HashCost cost_;
    std::size_t maxConcurrent_;
    std::size_t maxNewPasswords_;
    std::chrono::milliseconds maxWait_;
    struct Waiter {
        Work work = Work::LogIn;
        bool granted = false;
        std::condition_variable wake;
    };
    std::mutex mutex_;
    std::deque<Waiter*> waiting_;
    std::size_t running_ = 0;
    std::size_t runningNewPasswords_ = 0;
};

}  // namespace racing::server
