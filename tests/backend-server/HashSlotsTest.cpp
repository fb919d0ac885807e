// The password hasher's slots: new passwords never take the ones kept for log-ins.
#include "servers/backend/PasswordHasher.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <atomic>
#include <thread>
#include <vector>

namespace racing::server {
namespace {

TEST(HashSlots, NewPasswordsLeaveTheSlotKeptForLogInsFree) {
    ASSERT_GE(sodium_init(), 0);
    // Costly enough that the hashes overlap; a waiter gives up at once.
    const HashCost cost{2, 32u << 20};
    PasswordHasher hasher(cost, 2, 1, std::chrono::milliseconds(1));
    EXPECT_EQ(hasher.keptForLogins(), 1u);
    const std::string stored = *PasswordHasher(cost, 1, 0, std::chrono::seconds(5)).hash("secret1");

    std::atomic<int> hashing{4}, busyNewPasswords{0};
    std::vector<std::thread> registrations;
    for (int i = 0; i < 4; ++i) {
        registrations.emplace_back([&] {
            for (int j = 0; j < 3; ++j) {
                busyNewPasswords += hasher.hash("new-password") ? 0 : 1;
            }
            --hashing;
        });
    }
    int verified = 0;
    while (hashing > 0) {
        const auto matches = hasher.verify(stored, "secret1");
        ASSERT_TRUE(matches.has_value()) << "a log-in found every slot taken by new passwords";
        EXPECT_TRUE(*matches);
        ++verified;
    }
    for (auto& thread : registrations) {
        thread.join();
    }
    EXPECT_GT(verified, 0);
    EXPECT_GT(busyNewPasswords, 0);  // only one new password ran at a time
}

TEST(HashSlots, OneSlotIsNeverKeptAwayFromNewPasswords) {
    ASSERT_GE(sodium_init(), 0);
    PasswordHasher hasher({1, 8 * 1024}, 1, 1, std::chrono::milliseconds(100));
    EXPECT_EQ(hasher.keptForLogins(), 0u);
    EXPECT_TRUE(hasher.hash("secret1").has_value());
}

}  // namespace
}  // namespace racing::server
