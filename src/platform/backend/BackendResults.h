#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace racing::backend {

struct Statistic {
    std::string name;
    std::int32_t value = 0;
};

struct AccountInfo {
    std::string userName;  // empty for accounts made by a custom identifier or a provider
    std::string email;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
    AccountInfo accountInfo;             // filled when asked for
    std::vector<Statistic> statistics;   // filled when asked for
};

struct RegisterResult {
    std::string playerId;
    std::string userName;
};

struct LeaderboardEntry {
    int position = 0;  // 0 for the best
    std::string playerId;
    std::int32_t value = 0;
    std::string displayName;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> entries;  // best first
};

// A room ticket: what a room server of the region asks for before it lets the connection in.
struct RoomTicketResult {
    std::string ticket;
    std::int64_t expiresAt = 0;  // unix seconds; it serves only to connect
};

// Calls whose success carries nothing but the success itself.
struct Done {};

}  // namespace racing::backend
