/*
 * Lets a player set a new password through a mailed token. sendMail checks the mail address,
 * applies both rate limits, stores the token's digest and mails the token itself; resetPassword
 * claims that digest, stores the new hash and ends the sessions. The two steps meet only in the
 * database row, and refusals made here leave as an ApiErrorException through fail.
 */
#include "servers/backend/Recovery.h"

#include "servers/backend/Log.h"
#include "servers/backend/Tokens.h"
#include "servers/backend/Validation.h"

namespace racing::server {
namespace {

[[noreturn]] void fail(ApiError error) { throw ApiErrorException{std::move(error)}; }

}  // namespace

Recovery::Recovery(const ServerSettings& settings, Database& database, const Clock& clock, Sessions& sessions,
                   Accounts& accounts, std::unique_ptr<Mailer> mailer)
    : settings_(settings),
      database_(database),
      clock_(clock),
      sessions_(sessions),
      accounts_(accounts),
      mailer_(std::move(mailer)),
      perAccount_(settings.recoveryMailsPerAccount, clock),
      perAddress_(settings.recoveryMailsPerAddress, clock) {}

void Recovery::sendMail(const std::string& email, const std::string& address) {
    if (const auto problem = checkEmail(email)) {
        fail(errors::invalidParameters({{"Email", {*problem}}}));
    }
    // Counted before the account lookup, so tries with unknown mail addresses use up the caller's
    // allowance too.
    if (!perAddress_.tryRecord(address)) {
        Log::warning("recovery mail refused, too many from address=" + address);
        fail(errors::tooManyAttempts());
    }
    std::optional<store::Account> account;
    database_.read([&](SqlConnection& db) { account = store::accountByEmail(db, lookupKey(email)); });
    if (!account) {
        fail(errors::userNotFound());
    }
    // Keyed by player id, so requests arriving from different addresses still share one allowance
    // per account.
    if (!perAccount_.tryRecord(account->playerId)) {
        Log::warning("recovery mail refused, too many for player=" + account->playerId);
        fail(errors::tooManyAttempts());
    }
    const std::string token = randomToken();
    // The row is written before the mail goes out, so the link can be claimed as soon as it
    // arrives.
    database_.write([&](SqlConnection& db) {
        store::insertRecoveryToken(db, tokenDigest(token), account->playerId,
                                   clock_.nowMicros() + settings_.recoveryTokenLifetimeSeconds * kMicrosPerSecond);
    });
    const std::string link = settings_.recoveryLinkBase + "?token=" + token;
    // Whole minutes, rounded down: 1800 seconds reads as 30, and 100 seconds as 1.
    const std::int64_t minutes = settings_.recoveryTokenLifetimeSeconds / 60;
    MailMessage mail{settings_.mailFrom, account->email, "Reset your password",
                     "Someone asked to reset the password of the racing account for " + account->email +
                         ".\n\nTo choose a new password, open this link within " + std::to_string(minutes) +
                         " minutes:\n\n" + link +
                         "\n\nThe link works once. If you did not ask for this, ignore this mail;"
                         " your password stays as it is.\n"};
    try {
        mailer_->send(mail);
    } catch (const std::exception& problem) {
        Log::error(std::string("recovery mail not sent (") + problem.what() + ") player=" + account->playerId);
        fail({502, "MailNotSent", "The recovery mail could not be sent, try again later", {}});
    }
    Log::info("recovery mail sent player=" + account->playerId);
}

void Recovery::resetPassword(const std::string& token, const std::string& newPassword) {
    if (const auto problem = checkPassword(newPassword)) {
        fail(errors::invalidParameters({{"Password", {*problem}}}));
    }
    const ApiError badLink{400, "InvalidRecoveryToken", "This recovery link is invalid, used or expired", {}};
    // A cheap shape check first, so text that cannot be a token costs no password hash.
    if (!looksLikeToken(token)) {
        fail(badLink);
    }
    // Hashing is slow by design, so it is done before the write begins rather than inside it.
    const std::string passwordHash = accounts_.hashPassword(newPassword);
    std::string playerId;
    database_.write([&](SqlConnection& db) {
        // The claim, the new hash and the session removal share one write callback. The claim
        // comes first because it yields the player id, and a token it does not accept throws
        // before the password is touched.
        const auto claimed = store::claimRecoveryToken(db, tokenDigest(token), clock_.nowMicros());
        if (!claimed) {
            fail(badLink);
        }
        playerId = *claimed;
        store::setPasswordHash(db, playerId, passwordHash);
        store::deleteSessions(db, playerId);
    });
    // Reached only when the write has returned without throwing, so a bad link leaves the player's
    // sessions alone.
    sessions_.forgetPlayer(playerId);
    Log::info("password reset player=" + playerId);
}

}  // namespace racing::server
