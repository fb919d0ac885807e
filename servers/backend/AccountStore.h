#pragma once

#include "servers/backend/Sql.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every statement the server runs, in one place. Each function works on the connection it is
// given, so the caller decides whether it runs as a read or inside a group-committed write.
namespace racing::server::store {

struct Account {
    std::string playerId;
    std::string email;
    std::string userName;
    std::string passwordHash;  // empty for accounts without a password
};

struct StatisticValue {
    std::string name;
    std::int64_t value = 0;
};

struct LeaderboardRow {
    std::string playerId;
    std::int64_t value = 0;
    std::string displayName;
};

std::optional<Account> accountByEmail(SqlConnection& db, const std::string& emailKey);
std::optional<Account> accountByUserName(SqlConnection& db, const std::string& userNameKey);
// The account's user name; empty when it has none (custom id, provider) or there is no such account.
std::string userNameOf(SqlConnection& db, const std::string& playerId);
void insertAccount(SqlConnection& db, const Account& account, std::int64_t nowMicros);
void setPasswordHash(SqlConnection& db, const std::string& playerId, const std::string& passwordHash);

std::optional<std::string> playerByExternalId(SqlConnection& db, const std::string& provider,
                                              const std::string& externalId);
void insertExternalId(SqlConnection& db, const std::string& provider, const std::string& externalId,
                      const std::string& playerId);

void insertSession(SqlConnection& db, const std::string& ticketDigest, const std::string& playerId,
                   std::int64_t expiresMicros);
struct SessionRow {
    std::string playerId;
    std::int64_t expiresMicros = 0;
};
std::optional<SessionRow> sessionByDigest(SqlConnection& db, const std::string& ticketDigest);
void deleteExpiredSessions(SqlConnection& db, const std::string& playerId, std::int64_t nowMicros);
void deleteSessions(SqlConnection& db, const std::string& playerId);
void deleteSession(SqlConnection& db, const std::string& ticketDigest);

// Replaces the value; the time it was reached changes only when the value does, so ties keep
// their order.
void setStatistic(SqlConnection& db, const std::string& playerId, const StatisticValue& statistic,
                  std::int64_t nowMicros);
std::vector<StatisticValue> statistics(SqlConnection& db, const std::string& playerId);
// Highest value first; equal values by who reached them first, then by player id.
std::vector<LeaderboardRow> leaderboard(SqlConnection& db, const std::string& name, std::int64_t start,
                                        std::int64_t count);

void insertRecoveryToken(SqlConnection& db, const std::string& tokenDigest, const std::string& playerId,
                         std::int64_t expiresMicros);
// Marks an unused, unexpired token used and names its player; nothing when there is no such token.
std::optional<std::string> claimRecoveryToken(SqlConnection& db, const std::string& tokenDigest,
                                              std::int64_t nowMicros);

}  // namespace racing::server::store
