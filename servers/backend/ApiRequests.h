#pragma once

#include "servers/backend/AccountStore.h"

#include "platform/tickets/RoomTicket.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The JSON bodies of the game's calls, read into what each call needs. Every reader collects all
// missing or mistyped fields and throws them as one "Invalid input parameters" answer
// (ApiErrorException); a reader never throws anything else, whatever the body holds.
namespace racing::server {

// The body as an object whose "TitleId" is `titleId`, checked before any other field; a body
// that is not JSON, not an object, or names a field twice is refused.
nlohmann::json titledBody(const std::string& text, const std::string& titleId);

struct EmailLoginRequest {
    std::string email;
    std::string password;
    bool includeAccountInfo = false;
    bool includeStatistics = false;
};
EmailLoginRequest readEmailLogin(const nlohmann::json& body);

struct CustomIdLoginRequest {
    std::string customId;
    bool createAccount = false;
};
CustomIdLoginRequest readCustomIdLogin(const nlohmann::json& body);

struct ProviderLoginRequest {
    std::string credential;
    bool createAccount = false;
};
// `credentialKey`: "AccessToken" (Facebook) or "ServerAuthCode" (Google).
ProviderLoginRequest readProviderLogin(const nlohmann::json& body, const std::string& credentialKey);

struct RegistrationRequest {
    std::string email;
    std::string password;
    std::string userName;
};
RegistrationRequest readRegistration(const nlohmann::json& body);

struct RecoveryMailRequest {
    std::string email;
};
RecoveryMailRequest readRecoveryMail(const nlohmann::json& body);

struct StatisticsUpdateRequest {
    std::vector<store::StatisticValue> statistics;
};
StatisticsUpdateRequest readStatisticsUpdate(const nlohmann::json& body);

struct LeaderboardRequest {
    std::string statisticName;
    std::int64_t startPosition = 0;
    std::int64_t maxResults = 0;
};
LeaderboardRequest readLeaderboardRequest(const nlohmann::json& body);

struct RoomTicketRequest {
    std::string region;
    tickets::SessionKey sessionKey{};  // the client's key for that one connection
};
RoomTicketRequest readRoomTicketRequest(const nlohmann::json& body);

}  // namespace racing::server
