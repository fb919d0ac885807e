#pragma once

#include "servers/backend/Accounts.h"
#include "servers/backend/Mailer.h"

#include <memory>
#include <string>

namespace racing::server {

// Account recovery: a mail with a single-use, expiring link (the token is stored only as a digest)
// and the new password set through the page at that link.
class Recovery {
public:
    Recovery(const ServerSettings& settings, Database& database, const Clock& clock, Sessions& sessions,
             Accounts& accounts, std::unique_ptr<Mailer> mailer);

    void sendMail(const std::string& email, const std::string& address);
    // Sets the password and ends every session of the account. Throws ApiErrorException.
    void resetPassword(const std::string& token, const std::string& newPassword);

private:
    const ServerSettings& settings_;
    Database& database_;
    const Clock& clock_;
    Sessions& sessions_;
    Accounts& accounts_;
    std::unique_ptr<Mailer> mailer_;
    RateLimiter perAccount_;
    RateLimiter perAddress_;
};

}  // namespace racing::server
