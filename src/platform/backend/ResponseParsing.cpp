/*
 * Turns the raw answer of a call into either a typed result or a BackendError. readAnswer() comes
 * first and separates success from failure; on success its data goes to one of the read functions.
 * Those throw a JSON exception when a required field is missing or mistyped, and the caller is
 * expected to catch it and report unreadableAnswer() instead.
 */
#include "platform/backend/ResponseParsing.h"

namespace racing::backend {

using nlohmann::json;

namespace {

// A missing key and a value that is not a string both give the fallback, so building an error
// report cannot fail on an oddly shaped body.
std::string textOr(const json& object, const char* key, const std::string& fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

}  // namespace

BackendError unreadableAnswer(const Answer& answer) {
    BackendError error;
    error.apiPath = answer.apiPath;
    error.httpCode = answer.httpCode;
    error.httpStatus = answer.reason;
    error.errorName = "UnreadableAnswer";
    return error;
}

Outcome readAnswer(const Answer& answer) {
    Outcome outcome;
    if (!answer.transportProblem.empty()) {
        BackendError error;
        error.apiPath = answer.apiPath;
        error.errorMessage = "Could not reach the accounts server (" + answer.transportProblem + ")";
        error.errorName = "ConnectionFailed";
        outcome.error = error;
        return outcome;
    }
    // The false turns parse exceptions off: a broken or empty body becomes a discarded value,
    // which is no object and so ends as an error below.
    const json body = json::parse(answer.body, nullptr, false);
    if (answer.httpCode == 200 && body.is_object() && body.contains("Data") && body["Data"].is_object()) {
        outcome.data = body["Data"];
        return outcome;
    }
    // Starts from the plain HTTP facts and lets the server's own texts replace them. A 502 with an
    // HTML page stays "UnreadableAnswer", while a 400 whose body has "Error": "InvalidParams"
    // takes that name.
    BackendError error = unreadableAnswer(answer);
    if (body.is_object()) {
        error.errorMessage = textOr(body, "ErrorMessage", "");
        error.errorName = textOr(body, "Error", error.errorName);
        error.httpStatus = textOr(body, "Status", error.httpStatus);
        const auto details = body.find("ErrorDetails");
        if (details != body.end() && details->is_array()) {
            for (const json& detail : *details) {
                // A malformed entry is skipped alone, and the others are still reported.
                if (!detail.is_object() || !detail.contains("Messages") || !detail["Messages"].is_array()) {
                    continue;
                }
                InvalidField field{textOr(detail, "Field", ""), {}};
                for (const json& message : detail["Messages"]) {
                    if (message.is_string()) {
                        field.messages.push_back(message.get<std::string>());
                    }
                }
                error.invalidFields.push_back(std::move(field));
            }
        }
    }
    outcome.error = error;
    return outcome;
}

LoginResult readLoginResult(const json& data) {
    LoginResult result;
    result.playerId = data.at("PlayerId").get<std::string>();
    result.newlyCreated = data.value("NewlyCreated", false);
    data.at("SessionTicket").get<std::string>();  // a log-in without a ticket is no log-in
    if (const auto info = data.find("AccountInfo"); info != data.end()) {
        // A missing name gives an empty string, but one of another type throws, unlike textOr().
        result.accountInfo.userName = info->value("Username", "");
        result.accountInfo.email = info->value("Email", "");
    }
    if (const auto statistics = data.find("Statistics"); statistics != data.end()) {
        for (const json& statistic : *statistics) {
            result.statistics.push_back(
                {statistic.at("StatisticName").get<std::string>(), statistic.at("Value").get<std::int32_t>()});
        }
    }
    return result;
}

RegisterResult readRegisterResult(const json& data) {
    // Read only to throw when it is missing; the finisher relies on this check when it stores the
    // ticket.
    data.at("SessionTicket").get<std::string>();
    return {data.at("PlayerId").get<std::string>(), data.value("Username", "")};
}

LeaderboardResult readLeaderboardResult(const json& data) {
    LeaderboardResult result;
    // The server's order is kept. An empty list is a valid result, whereas a missing one throws.
    for (const json& entry : data.at("Leaderboard")) {
        result.entries.push_back({entry.at("Position").get<int>(), entry.at("PlayerId").get<std::string>(),
                                  entry.at("StatValue").get<std::int32_t>(), entry.value("DisplayName", "")});
    }
    return result;
}

RoomTicketResult readRoomTicketResult(const json& data) {
    return {data.at("RoomTicket").get<std::string>(), data.at("ExpiresAt").get<std::int64_t>()};
}

// Any "Data" object will do, even an empty one.
Done readDone(const json&) { return {}; }

}  // namespace racing::backend
