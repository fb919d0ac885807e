/*
 * Registers players and signs them in by password, custom id or outside provider, ending each
 * success with a session ticket. Password log-ins meet in verifyAndOpen, and custom-id and
 * provider log-ins meet in loginWithExternalId. Refusals leave as thrown ApiErrorException values,
 * so a SignedIn that is returned always stands for an opened session. Attempt limiters run before
 * the costly work of hashing or asking a provider, and hashing is kept outside the database
 * callbacks.
 */
#include "servers/backend/Accounts.h"

#include "servers/backend/Log.h"
#include "servers/backend/Tokens.h"
#include "servers/backend/Validation.h"

namespace racing::server {
namespace {

// Being noreturn, it lets callers use a value straight after the check that refused its absence.
[[noreturn]] void fail(ApiError error) { throw ApiErrorException{std::move(error)}; }

// These names are stored in external_logins as part of the key, so changing one would cut existing
// players off from their accounts.
const char* providerName(Provider provider) { return provider == Provider::Facebook ? "facebook" : "google"; }

}  // namespace

// Either verifier may be null, which loginWithProvider reports as a provider that is not
// configured. Two limiters count failed password log-ins, by account and by address; the other two
// count attempts per address, whether they succeed or not.
Accounts::Accounts(const ServerSettings& settings, Database& database, const Clock& clock, Sessions& sessions,
                   PasswordHasher& hasher, std::unique_ptr<IdentityVerifier> facebook,
                   std::unique_ptr<IdentityVerifier> google)
    : database_(database),
      clock_(clock),
      sessions_(sessions),
      hasher_(hasher),
      facebook_(std::move(facebook)),
      google_(std::move(google)),
      failuresPerAccount_(settings.failedLoginsPerAccount, clock),
      failuresPerAddress_(settings.failedLoginsPerAddress, clock),
      registrationsPerAddress_(settings.registrationsPerAddress, clock),
      accountLoginsPerAddress_(settings.accountLoginsPerAddress, clock) {}

// Turns the hasher's empty answer into the busy error, so the caller receives a real hash or an
// exception.
std::string Accounts::hashPassword(const std::string& password) {
    auto hash = hasher_.hash(password);
    if (!hash) {
        fail(errors::busy());
    }
    return *hash;
}

SignedIn Accounts::registerUser(const std::string& email, const std::string& password, const std::string& userName,
                                const std::string& address) {
    // Every attempt counts: each may cost a hash, and a refused one is cheap to repeat.
    if (!registrationsPerAddress_.tryRecord(address)) {
        Log::warning("registration refused, too many from address=" + address);
        fail(errors::tooManyAttempts());
    }
    // Format first; uniqueness only for values that are well formed. Field order is fixed.
    const auto emailProblem = checkEmail(email);
    const auto passwordProblem = checkPassword(password);
    const auto userNameProblem = checkUserName(userName);
    // Run twice, once before hashing and once inside the write. A malformed value skips its
    // uniqueness query, so each field reports at most one problem: a malformed email with a taken
    // user name gives an Email entry, then a Username entry.
    auto conflicts = [&](SqlConnection& db) {
        std::vector<FieldError> fields;
        if (emailProblem) {
            fields.push_back({"Email", {*emailProblem}});
        } else if (store::accountByEmail(db, lookupKey(email))) {
            fields.push_back({"Email", {"Email address already exists. "}});
        }
        if (passwordProblem) {
            fields.push_back({"Password", {*passwordProblem}});
        }
        if (userNameProblem) {
            fields.push_back({"Username", {*userNameProblem}});
        } else if (store::accountByUserName(db, lookupKey(userName))) {
            fields.push_back({"Username", {"User name already exists."}});
        }
        return fields;
    };
    std::vector<FieldError> fields;
    // This first pass spares the hash when the request is already known to fail; the check inside
    // the write is the one that decides.
    database_.read([&](SqlConnection& db) { fields = conflicts(db); });
    if (!fields.empty()) {
        fail(errors::invalidParameters(std::move(fields)));
    }
    // Hashed between the read and the write, so that the slow step does not hold up the database.
    const std::string passwordHash = hashPassword(password);
    SignedIn result;
    database_.write([&](SqlConnection& db) {
        // Checked again inside the write: another registration may have taken the name meanwhile.
        auto late = conflicts(db);
        if (!late.empty()) {
            fail(errors::invalidParameters(std::move(late)));
        }
        const std::string playerId = randomPlayerId();
        store::insertAccount(db, {playerId, email, userName, passwordHash}, clock_.nowMicros());
        // The session is opened in the same write as the account, under the id just inserted. The
        // fields are ticket, player id, newly created, user name and email.
        result = {sessions_.open(db, playerId), playerId, true, userName, email};
    });
    Log::info("account created player=" + result.playerId);
    return result;
}

// Reports all format problems together, before the database or any limiter is touched.
SignedIn Accounts::loginWithEmail(const std::string& email, const std::string& password, const std::string& address) {
    std::vector<FieldError> fields;
    if (const auto problem = checkEmail(email)) {
        fields.push_back({"Email", {*problem}});
    }
    if (const auto problem = checkPassword(password)) {
        fields.push_back({"Password", {*problem}});
    }
    if (!fields.empty()) {
        fail(errors::invalidParameters(std::move(fields)));
    }
    std::optional<store::Account> account;
    database_.read([&](SqlConnection& db) { account = store::accountByEmail(db, lookupKey(email)); });
    return verifyAndOpen(account, password, address);
}

SignedIn Accounts::loginWithNameOrEmail(const std::string& name, const std::string& password,
                                        const std::string& address) {
    // Unlike loginWithEmail, input of an impossible length gets the plain wrong-credentials error,
    // without a list of fields.
    if (name.empty() || name.size() > 254 || password.empty() || password.size() > kMaxPasswordLength) {
        fail(errors::wrongCredentials());
    }
    // The '@' alone decides which key is searched: a name containing one is never tried as a user
    // name.
    const bool isEmail = name.find('@') != std::string::npos;
    std::optional<store::Account> account;
    database_.read([&](SqlConnection& db) {
        account = isEmail ? store::accountByEmail(db, lookupKey(name)) : store::accountByUserName(db, lookupKey(name));
    });
    return verifyAndOpen(account, password, address);
}

// Shared end of both password log-ins. The order matters: limits first, then a missing account,
// then an account without a password, and only then the hash. Nothing is recorded on success, and
// earlier failures are not cleared here.
SignedIn Accounts::verifyAndOpen(const std::optional<store::Account>& account, const std::string& password,
                                 const std::string& address) {
    // Refused before hashing: a guessing burst costs the server nothing.
    if (failuresPerAddress_.exceeded(address) || (account && failuresPerAccount_.exceeded(account->playerId))) {
        Log::warning("log-in refused, too many failed attempts address=" + address);
        fail(errors::tooManyAttempts());
    }
    if (!account) {
        // Without an account there is no player id to count against, so only the address is
        // charged.
        failuresPerAddress_.record(address);
        fail(errors::userNotFound());
    }
    // Accounts made by loginWithExternalId have no password hash, so there is nothing to verify
    // and no hashing is spent.
    if (account->passwordHash.empty()) {
        failuresPerAddress_.record(address);
        fail(errors::wrongCredentials());
    }
    // The answer has three cases: empty means the hasher could not take the job, false a wrong
    // password, true a match. The empty case must be tested first, and it is not counted as a
    // failed attempt.
    const auto matches = hasher_.verify(account->passwordHash, password);
    if (!matches) {
        fail(errors::busy());
    }
    if (!*matches) {
        failuresPerAccount_.record(account->playerId);
        failuresPerAddress_.record(address);
        Log::info("log-in failed, wrong password player=" + account->playerId);
        fail(errors::wrongCredentials());
    }
    // The ticket starts empty and is filled in by the write below.
    SignedIn result{"", account->playerId, false, account->userName, account->email};
    database_.write([&](SqlConnection& db) { result.ticket = sessions_.open(db, account->playerId); });
    return result;
}

SignedIn Accounts::loginWithCustomId(const std::string& customId, bool createAccount, const std::string& address) {
    // Works on bytes: control codes and 0x7f are refused, while bytes from 0x80 up pass, so UTF-8
    // text is accepted. The unsigned parameter matters, since a signed char would make those bytes
    // negative and fail the test. The size limit counts bytes too: 50 two-byte characters fit, 51
    // do not.
    const bool printable = std::all_of(customId.begin(), customId.end(),
                                       [](unsigned char c) { return c >= 0x20 && c != 0x7f; });
    if (customId.empty() || customId.size() > 100 || !printable) {
        fail(errors::invalidParameters({{"CustomId", {"Custom id must be 1 to 100 printable characters."}}}));
    }
    // This limiter is shared with loginWithProvider, so both kinds of log-in from one address draw
    // on the same allowance. Malformed ids were refused above and use none of it.
    if (!accountLoginsPerAddress_.tryRecord(address)) {
        Log::warning("custom-id log-in refused, too many from address=" + address);
        fail(errors::tooManyAttempts());
    }
    return loginWithExternalId("custom", customId, createAccount);
}

SignedIn Accounts::loginWithProvider(Provider provider, const std::string& credential, bool createAccount,
                                     const std::string& address) {
    const bool facebook = provider == Provider::Facebook;
    const std::string field = facebook ? "AccessToken" : "ServerAuthCode";
    if (credential.empty() || credential.size() > 4096) {
        fail(errors::invalidParameters({{field, {field + " must be 1 to 4096 characters."}}}));
    }
    IdentityVerifier* verifier = facebook ? facebook_.get() : google_.get();
    const std::string label = facebook ? "Facebook" : "Google";
    // Checked before the limiter, so asking for a provider that is switched off costs the address
    // no attempt.
    if (verifier == nullptr) {
        fail({501, "ProviderNotConfigured", label + " sign-in is not configured on this server", {}});
    }
    // Before the provider is asked: each check costs a call out.
    if (!accountLoginsPerAddress_.tryRecord(address)) {
        Log::warning(label + " log-in refused, too many from address=" + address);
        fail(errors::tooManyAttempts());
    }
    std::optional<std::string> externalId;
    // An exception means the check could not be made and becomes a 502; an empty result means the
    // provider said no and becomes a 401. Keeping them apart tells the client whether the
    // credential itself was refused.
    try {
        externalId = verifier->verify(credential);
    } catch (const std::exception& problem) {
        Log::error(label + " verification failed (" + problem.what() + ")");
        fail({502, "ProviderUnavailable", label + " could not be reached to check the sign-in", {}});
    }
    if (!externalId) {
        fail({401, "InvalidProviderCredential", label + " refused the sign-in", {}});
    }
    // The account is tied to the id the verifier returned, not to the credential, so a later
    // log-in with a fresh credential finds the same player.
    return loginWithExternalId(providerName(provider), *externalId, createAccount);
}

// Finds or creates the player inside one write, so the lookup, the new account, its external id
// and the session belong together. The user name and email of the result are not filled in, even
// for an existing account.
SignedIn Accounts::loginWithExternalId(const std::string& provider, const std::string& externalId,
                                       bool createAccount) {
    SignedIn result;
    database_.write([&](SqlConnection& db) {
        auto playerId = store::playerByExternalId(db, provider, externalId);
        if (!playerId) {
            if (!createAccount) {
                fail(errors::userNotFound());
            }
            playerId = randomPlayerId();
            // The empty email, user name and password hash are stored as NULL by insertAccount.
            store::insertAccount(db, {*playerId, "", "", ""}, clock_.nowMicros());
            store::insertExternalId(db, provider, externalId, *playerId);
            result.newlyCreated = true;
        }
        // By now playerId holds either the id that was found or the one just created, so both
        // paths open their session here.
        result.playerId = *playerId;
        result.ticket = sessions_.open(db, *playerId);
    });
    // Logged only after the write has returned, so a write that throws leaves no such line.
    if (result.newlyCreated) {
        Log::info("account created player=" + result.playerId + " by=" + provider);
    }
    return result;
}

// A player without statistics, or an unknown id, gives an empty list and no error.
std::vector<store::StatisticValue> Accounts::statisticsOf(const std::string& playerId) {
    std::vector<store::StatisticValue> out;
    database_.read([&](SqlConnection& db) { out = store::statistics(db, playerId); });
    return out;
}

}  // namespace racing::server
