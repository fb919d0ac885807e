#pragma once

#include "servers/backend/AccountStore.h"
#include "servers/backend/ApiError.h"
#include "servers/backend/Clock.h"
#include "servers/backend/Database.h"
#include "servers/backend/IdentityVerifier.h"
#include "servers/backend/PasswordHasher.h"
#include "servers/backend/RateLimiter.h"
#include "servers/backend/ServerSettings.h"
#include "servers/backend/Sessions.h"

#include <memory>
#include <string>
#include <vector>

namespace racing::server {

struct SignedIn {
    std::string ticket;
    std::string playerId;
    bool newlyCreated = false;
    std::string userName;
    std::string email;
};

enum class Provider { Facebook, Google };

// Creating accounts and signing in. Every failure is thrown as ApiErrorException and leaves the
// store as it was.
class Accounts {
public:
    Accounts(const ServerSettings& settings, Database& database, const Clock& clock, Sessions& sessions,
             PasswordHasher& hasher, std::unique_ptr<IdentityVerifier> facebook,
             std::unique_ptr<IdentityVerifier> google);

    // `address` is the caller's network address, for the limits per address.
    SignedIn registerUser(const std::string& email, const std::string& password, const std::string& userName,
                          const std::string& address);
    SignedIn loginWithEmail(const std::string& email, const std::string& password, const std::string& address);
    // The legacy form: a user name or an e-mail address.
    SignedIn loginWithNameOrEmail(const std::string& name, const std::string& password, const std::string& address);
    SignedIn loginWithCustomId(const std::string& customId, bool createAccount, const std::string& address);
    SignedIn loginWithProvider(Provider provider, const std::string& credential, bool createAccount,
                               const std::string& address);

    std::vector<store::StatisticValue> statisticsOf(const std::string& playerId);
    // Hashes a new password under the cap on hashes at once (busy: ApiErrorException).
    std::string hashPassword(const std::string& password);

private:
    SignedIn verifyAndOpen(const std::optional<store::Account>& account, const std::string& password,
                           const std::string& address);
    SignedIn loginWithExternalId(const std::string& provider, const std::string& externalId, bool createAccount);

    Database& database_;
    const Clock& clock_;
    Sessions& sessions_;
    PasswordHasher& hasher_;
    std::unique_ptr<IdentityVerifier> facebook_;
    std::unique_ptr<IdentityVerifier> google_;
    RateLimiter failuresPerAccount_;  // by player id, so every route and spelling that names it counts
    RateLimiter failuresPerAddress_;
    RateLimiter registrationsPerAddress_;
    RateLimiter accountLoginsPerAddress_;
};

}  // namespace racing::server
