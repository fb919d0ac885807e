#pragma once

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendResults.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace racing::backend {

// What came back for one call: an HTTP answer, or the reason none came.
struct Answer {
    std::string apiPath;
    int httpCode = 0;
    std::string reason;
    std::string body;
    std::string transportProblem;
};

struct Outcome {
    nlohmann::json data;                 // the answer's "Data" on success
    std::optional<BackendError> error;   // set on failure
};

// Success is a 200 answer whose body holds a "Data" object; anything else is an error carrying
// what the server said.
Outcome readAnswer(const Answer& answer);
BackendError unreadableAnswer(const Answer& answer);

LoginResult readLoginResult(const nlohmann::json& data);
RegisterResult readRegisterResult(const nlohmann::json& data);
LeaderboardResult readLeaderboardResult(const nlohmann::json& data);
RoomTicketResult readRoomTicketResult(const nlohmann::json& data);
Done readDone(const nlohmann::json& data);

}  // namespace racing::backend
