/*
 * Runs argon2id hashing and checking inside a limited number of slots. hash and verify each take a
 * slot with acquire, do the slow work without holding the mutex, and give the slot back with
 * release. The mutex guards running_ and the queue of waiters, whose entries live on the stacks of
 * the blocked threads.
 */
#include "servers/backend/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace racing::server {

PasswordHasher::PasswordHasher(HashCost cost, std::size_t maxConcurrent, std::chrono::milliseconds maxWait)
    : cost_(cost), maxConcurrent_(maxConcurrent == 0 ? 1 : maxConcurrent), maxWait_(maxWait) {
    if (cost_.passes < crypto_pwhash_argon2id_OPSLIMIT_MIN || cost_.memoryBytes < crypto_pwhash_argon2id_MEMLIMIT_MIN) {
        throw std::invalid_argument("argon2id cost below the library's minimum");
    }
}

bool PasswordHasher::acquire() {
    std::unique_lock lock(mutex_);
    if (running_ < maxConcurrent_ && waiting_.empty()) {
        ++running_;
        return true;
    }
    Waiter self;
    waiting_.push_back(&self);
    // The predicate is tested once more at the deadline, so a slot granted at that moment is kept.
    // On a real timeout the queue entry must go, because it points into this stack frame.
    if (!self.wake.wait_for(lock, maxWait_, [&] { return self.granted; })) {
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), &self));
        return false;
    }
    return true;
}

// A freed slot passes straight to the longest waiter; the count of running hashes stays.
void PasswordHasher::release() {
    std::lock_guard lock(mutex_);
    if (waiting_.empty()) {
        --running_;
        return;
    }
    Waiter* next = waiting_.front();
    waiting_.pop_front();
    next->granted = true;
    // Notified under the lock, so the waiter cannot return and destroy its Waiter before this call
    // ends.
    next->wake.notify_one();
}

std::optional<std::string> PasswordHasher::hash(const std::string& password) {
    if (!acquire()) {
        return std::nullopt;
    }
    char out[crypto_pwhash_argon2id_STRBYTES];
    const int status = crypto_pwhash_argon2id_str(out, password.data(), password.size(), cost_.passes, cost_.memoryBytes);
    // Released before the status check, so the throw below cannot keep a slot.
    release();
    if (status != 0) {
        throw std::runtime_error("argon2id hashing ran out of memory");
    }
    return std::string(out);
}

std::optional<bool> PasswordHasher::verify(const std::string& storedHash, const std::string& password) {
    if (!acquire()) {
        return std::nullopt;
    }
    const int status = crypto_pwhash_argon2id_str_verify(storedHash.c_str(), password.data(), password.size());
    release();
    return status == 0;
}

}  // namespace racing::server
