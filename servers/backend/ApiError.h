#pragma once

#include <string>
#include <vector>

namespace racing::server {

struct FieldError {
    std::string field;
    std::vector<std::string> messages;
};

// An error answer. Messages hold no colon and no line break: the game's screens split the
// client's report at those.
struct ApiError {
    int httpCode = 400;
    std::string errorName;
    std::string message;
    std::vector<FieldError> fields;
};

// Thrown inside a write to undo it and answer with the error.
struct ApiErrorException {
    ApiError error;
};

namespace errors {
ApiError invalidParameters(std::vector<FieldError> fields);
ApiError invalidRequest(const std::string& message);
ApiError unknownTitle();
ApiError userNotFound();
ApiError wrongCredentials();
ApiError tooManyAttempts();
ApiError busy();
ApiError missingTicket();
ApiError invalidTicket();
ApiError notFound();
ApiError internal();
}  // namespace errors

}  // namespace racing::server
