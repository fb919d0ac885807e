/*
 * Holds the SQL for accounts, external logins, sessions, statistics and recovery tokens, with
 * every value bound as a parameter instead of being joined into the text. Functions keep no state
 * and open no transaction, so steps that belong together have to be run by the caller on one
 * connection. Lookups answer with an empty optional when no row matches. Times are microsecond
 * counts passed in by the caller, and sessions and recovery tokens are found again only by the
 * same digest they were stored under.
 */
#include "servers/backend/AccountStore.h"

#include "servers/backend/Validation.h"

namespace racing::server::store {
namespace {

// Missing text is stored as NULL, which an SQL equality test never matches, so an account whose
// key column is NULL cannot be found through that key.
SqlValue textOrNull(const std::string& text) {
    if (text.empty()) {
        return nullptr;
    }
    return text;
}

// Reads columns by position: the SELECT must list player_id, email, user_name and password_hash in
// this order, as both callers do.
std::optional<Account> firstAccount(const std::vector<SqlRow>& rows) {
    if (rows.empty()) {
        return std::nullopt;
    }
    const SqlRow& row = rows.front();
    return Account{row.text(0), row.text(1), row.text(2), row.text(3)};
}

}  // namespace

// The key is compared as given; pass it through lookupKey first, since insertAccount stores keys
// made that way.
std::optional<Account> accountByEmail(SqlConnection& db, const std::string& emailKey) {
    return firstAccount(db.query(
        "SELECT player_id, email, user_name, password_hash FROM accounts WHERE email_key = ?", {emailKey}));
}

std::optional<Account> accountByUserName(SqlConnection& db, const std::string& userNameKey) {
    return firstAccount(db.query(
        "SELECT player_id, email, user_name, password_hash FROM accounts WHERE user_name_key = ?", {userNameKey}));
}

std::string userNameOf(SqlConnection& db, const std::string& playerId) {
    const auto rows = db.query("SELECT COALESCE(user_name, '') FROM accounts WHERE player_id = ?", {playerId});
    return rows.empty() ? std::string() : rows.front().text(0);
}

// Derives both lookup keys itself, so the stored spelling and its key cannot drift apart. The
// caller supplies the player id.
void insertAccount(SqlConnection& db, const Account& account, std::int64_t nowMicros) {
    db.execute(
        "INSERT INTO accounts (player_id, email, email_key, user_name, user_name_key, password_hash, created_at)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)",
        {account.playerId, textOrNull(account.email), textOrNull(lookupKey(account.email)), textOrNull(account.userName),
         textOrNull(lookupKey(account.userName)), textOrNull(account.passwordHash), nowMicros});
}

// An unknown player id updates no row and is not reported. Open sessions stay as they are; ending
// them takes deleteSessions.
void setPasswordHash(SqlConnection& db, const std::string& playerId, const std::string& passwordHash) {
    db.execute("UPDATE accounts SET password_hash = ? WHERE player_id = ?", {passwordHash, playerId});
}

// The provider is part of the key, so the same external id under two providers can belong to two
// players.
std::optional<std::string> playerByExternalId(SqlConnection& db, const std::string& provider,
                                              const std::string& externalId) {
    const auto rows = db.query("SELECT player_id FROM external_logins WHERE provider = ? AND external_id = ?",
                               {provider, externalId});
    if (rows.empty()) {
        return std::nullopt;
    }
    return rows.front().text(0);
}

void insertExternalId(SqlConnection& db, const std::string& provider, const std::string& externalId,
                      const std::string& playerId) {
    db.execute("INSERT INTO external_logins (provider, external_id, player_id) VALUES (?, ?, ?)",
               {provider, externalId, playerId});
}

void insertSession(SqlConnection& db, const std::string& ticketDigest, const std::string& playerId,
                   std::int64_t expiresMicros) {
    db.execute("INSERT INTO sessions (ticket_hash, player_id, expires_at) VALUES (?, ?, ?)",
               {ticketDigest, playerId, expiresMicros});
}

// Returns expired sessions too, so the caller has to compare expiresMicros with the current time.
std::optional<SessionRow> sessionByDigest(SqlConnection& db, const std::string& ticketDigest) {
    const auto rows = db.query("SELECT player_id, expires_at FROM sessions WHERE ticket_hash = ?", {ticketDigest});
    if (rows.empty()) {
        return std::nullopt;
    }
    return SessionRow{rows.front().text(0), rows.front().integer(1)};
}

// The limit is inclusive: a session that expires exactly at nowMicros is deleted.
void deleteExpiredSessions(SqlConnection& db, const std::string& playerId, std::int64_t nowMicros) {
    db.execute("DELETE FROM sessions WHERE player_id = ? AND expires_at <= ?", {playerId, nowMicros});
}

void deleteSessions(SqlConnection& db, const std::string& playerId) {
    db.execute("DELETE FROM sessions WHERE player_id = ?", {playerId});
}

void deleteSession(SqlConnection& db, const std::string& ticketDigest) {
    db.execute("DELETE FROM sessions WHERE ticket_hash = ?", {ticketDigest});
}

void setStatistic(SqlConnection& db, const std::string& playerId, const StatisticValue& statistic,
                  std::int64_t nowMicros) {
    // The CASE compares the stored value with the new one; SET expressions see the row as it was
    // before the update. With 50 reached at time 100, setting 50 at 200 keeps 100, while setting
    // 60 at 300 stores 60 and 300. A lower value replaces a higher one just the same.
    db.execute(
        "INSERT INTO statistics (player_id, name, value, reached_at) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (player_id, name) DO UPDATE SET"
        " reached_at = CASE WHEN statistics.value = excluded.value THEN statistics.reached_at"
        " ELSE excluded.reached_at END,"
        " value = excluded.value",
        {playerId, statistic.name, statistic.value, nowMicros});
}

std::vector<StatisticValue> statistics(SqlConnection& db, const std::string& playerId) {
    std::vector<StatisticValue> out;
    for (const SqlRow& row : db.query("SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name", {playerId})) {
        out.push_back({row.text(0), row.integer(1)});
    }
    return out;
}

// The start is a zero-based offset: start 20 with count 10 returns places 21 to 30. Ending the
// sort on player_id leaves no ties open, so successive pages neither repeat nor skip a row while
// the data stands still.
std::vector<LeaderboardRow> leaderboard(SqlConnection& db, const std::string& name, std::int64_t start,
                                        std::int64_t count) {
    std::vector<LeaderboardRow> out;
    // The count is bound before the start because LIMIT comes before OFFSET in the statement. The
    // join leaves out statistics that have no account row.
    const auto rows = db.query(
        "SELECT s.player_id, s.value, COALESCE(a.user_name, '') FROM statistics s"
        " JOIN accounts a ON a.player_id = s.player_id WHERE s.name = ?"
        " ORDER BY s.value DESC, s.reached_at, s.player_id LIMIT ? OFFSET ?",
        {name, count, start});
    for (const SqlRow& row : rows) {
        out.push_back({row.text(0), row.integer(1), row.text(2)});
    }
    return out;
}

// Leaves used_at unset; claimRecoveryToken accepts only rows where it is still NULL.
void insertRecoveryToken(SqlConnection& db, const std::string& tokenDigest, const std::string& playerId,
                         std::int64_t expiresMicros) {
    db.execute("INSERT INTO recovery_tokens (token_hash, player_id, expires_at) VALUES (?, ?, ?)",
               {tokenDigest, playerId, expiresMicros});
}

std::optional<std::string> claimRecoveryToken(SqlConnection& db, const std::string& tokenDigest,
                                              std::int64_t nowMicros) {
    // Test and mark are one statement, so a token cannot be claimed twice, as could happen with a
    // SELECT followed by an UPDATE. It goes through query() because RETURNING yields a row, but it
    // still changes data and needs a connection that may write.
    const auto rows = db.query(
        "UPDATE recovery_tokens SET used_at = ? WHERE token_hash = ? AND used_at IS NULL AND expires_at > ?"
        " RETURNING player_id",
        {nowMicros, tokenDigest, nowMicros});
    if (rows.empty()) {
        return std::nullopt;
    }
    return rows.front().text(0);
}

}  // namespace racing::server::store
