/*
 * Turns a request into a reply through one table of handlers, filled in the constructor and only
 * read afterwards. A handler reports a refusal by throwing ApiErrorException, which handle() turns
 * into the same JSON shape as its own errors.
 */
#include "servers/backend/Routes.h"

#include "servers/backend/Log.h"
#include "servers/backend/ReplyText.h"

#include <nlohmann/json.hpp>

namespace racing::server {

Routes::Routes(Services services) : services_(services) {
    addApiCalls();
    addPages();
}

HttpReply Routes::errorReply(const ApiError& error) {
    nlohmann::json details = nlohmann::json::array();
    for (const FieldError& field : error.fields) {
        details.push_back({{"Field", field.field}, {"Messages", field.messages}});
    }
    const nlohmann::json body = {{"Code", error.httpCode},       {"Status", reasonPhrase(error.httpCode)},
                                 {"Error", error.errorName},     {"ErrorMessage", error.message},
                                 {"ErrorDetails", details}};
    return {error.httpCode, "application/json", body.dump()};
}

HttpReply Routes::handle(const HttpRequest& request) const {
    // Matches method and path exactly, so a known path asked with another method is also answered
    // as not found.
    const auto found = routes_.find(request.method + " " + request.path);
    if (found == routes_.end()) {
        return errorReply(errors::notFound());
    }
    try {
        return found->second(request);
    } catch (const ApiErrorException& failure) {
        return errorReply(failure.error);
    } catch (const std::exception& problem) {
        // The cause goes to the log only; the client gets the general internal error.
        Log::error("request failed " + request.method + " " + request.path + " (" + problem.what() + ")");
        return errorReply(errors::internal());
    }
}

}  // namespace racing::server
