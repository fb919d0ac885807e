/*
 * Builds the error answers the server gives, each pairing an HTTP status with a short name and a
 * sentence for the player. The functions only return values; sending or throwing them is left to
 * the caller.
 */
#include "servers/backend/ApiError.h"

namespace racing::server::errors {

ApiError invalidParameters(std::vector<FieldError> fields) {
    return {400, "InvalidParams", "Invalid input parameters", std::move(fields)};
}
// The text goes out exactly as given, so the caller has to keep colons and line breaks out of it.
ApiError invalidRequest(const std::string& message) { return {400, "InvalidRequest", message, {}}; }
ApiError unknownTitle() { return {403, "InvalidTitleId", "Unknown title id", {}}; }
ApiError userNotFound() { return {404, "AccountNotFound", "User not found", {}}; }
ApiError wrongCredentials() { return {401, "InvalidEmailOrPassword", "Invalid email address or password", {}}; }
ApiError tooManyAttempts() { return {429, "TooManyAttempts", "Too many attempts, try again later", {}}; }
ApiError busy() { return {503, "ServerBusy", "The server is busy, try again shortly", {}}; }
ApiError missingTicket() { return {401, "NotAuthenticated", "A session ticket is required", {}}; }
ApiError invalidTicket() { return {401, "InvalidSessionTicket", "The session ticket is invalid or expired", {}}; }
ApiError notFound() { return {404, "NotFound", "No such API call", {}}; }
ApiError internal() { return {500, "InternalError", "The server could not complete the request", {}}; }

}  // namespace racing::server::errors
