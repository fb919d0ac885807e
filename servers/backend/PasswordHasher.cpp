/*
 * Runs argon2id hashes in a limited number of slots, some of them closed to new passwords. hash()
 * and verify() each take a slot with acquire(), do the slow work outside the mutex and give the
 * slot back with release(). The counters, the queue and the granted flags are shared under mutex_;
 * mayStart() and start() do not lock, so their callers must hold it.
 */
#include "servers/backend/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace racing::server {

// With 4 slots and 1 kept, new passwords may use 3; a request to keep 9 is cut to 3, which leaves
// them 1. maxNewPasswords_ is computed from maxConcurrent_, so that member must stay declared
// first.
PasswordHasher::PasswordHasher(HashCost cost, std::size_t maxConcurrent, std::size_t keptForLogins,
                               std::chrono::milliseconds maxWait)
    : cost_(cost),
      maxConcurrent_(maxConcurrent == 0 ? 1 : maxConcurrent),
      maxNewPasswords_(maxConcurrent_ - std::min(keptForLogins, maxConcurrent_ - 1)),
      maxWait_(maxWait) {
    if (cost_.passes < crypto_pwhash_argon2id_OPSLIMIT_MIN || cost_.memoryBytes < crypto_pwhash_argon2id_MEMLIMIT_MIN) {
        throw std::invalid_argument("argon2id cost below the library's minimum");
    }
}

bool PasswordHasher::mayStart(Work work) const {
    return running_ < maxConcurrent_ && (work == Work::LogIn || runningNewPasswords_ < maxNewPasswords_);
}

void PasswordHasher::start(Work work) {
    ++running_;
    if (work == Work::NewPassword) {
        ++runningNewPasswords_;
    }
}

// Every waiter is one that could not start when it came or at any release since, so a newcomer that
// may start passes no one who could.
bool PasswordHasher::acquire(Work work) {
    std::unique_lock lock(mutex_);
    if (mayStart(work)) {
        start(work);
        return true;
    }
    Waiter self;
    self.work = work;
    waiting_.push_back(&self);
    // The wait returns the last value of the predicate, so a slot granted just as the time runs
    // out is still used. On a real timeout the entry must leave the queue, because it points into
    // this stack frame.
    if (!self.wake.wait_for(lock, maxWait_, [&] { return self.granted; })) {
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), &self));
        return false;
    }
    return true;
}

// A freed slot goes to the longest waiters that may take it, in order.
void PasswordHasher::release(Work work) {
    std::lock_guard lock(mutex_);
    --running_;
    if (work == Work::NewPassword) {
        --runningNewPasswords_;
    }
    for (auto next = waiting_.begin(); next != waiting_.end();) {
        Waiter* waiter = *next;
        if (!mayStart(waiter->work)) {
            ++next;
            continue;
        }
        // Counted on the waiter's behalf before it wakes, so no newcomer can take the slot in
        // between.
        start(waiter->work);
        waiter->granted = true;
        waiter->wake.notify_one();
        next = waiting_.erase(next);
    }
}

std::optional<std::string> PasswordHasher::hash(const std::string& password) {
    if (!acquire(Work::NewPassword)) {
        return std::nullopt;
    }
    char out[crypto_pwhash_argon2id_STRBYTES];
    const int status = crypto_pwhash_argon2id_str(out, password.data(), password.size(), cost_.passes, cost_.memoryBytes);
    // Released before the status is checked, so the throw below cannot keep the slot taken.
    release(Work::NewPassword);
    if (status != 0) {
        throw std::runtime_error("argon2id hashing ran out of memory");
    }
    return std::string(out);
}

std::optional<bool> PasswordHasher::verify(const std::string& storedHash, const std::string& password) {
    if (!acquire(Work::LogIn)) {
        return std::nullopt;
    }
    // The cost is read from the stored hash, so hashes made under another cost_ still verify.
    const int status = crypto_pwhash_argon2id_str_verify(storedHash.c_str(), password.data(), password.size());
    release(Work::LogIn);
    return status == 0;
}

}  // namespace racing::server
