/*
 * Declares the table that maps a method and path to a handler, together with the bundle of
 * services that Routes is built from.
 */
#pragma once

#include "servers/backend/Accounts.h"
#include "servers/backend/HttpTypes.h"
#include "servers/backend/Leaderboards.h"
#include "servers/backend/Recovery.h"
#include "servers/backend/RoomTickets.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace racing::server {

// Holds references only: copying it copies no service, and the objects behind it must outlive the
// Routes that keeps it.
struct Services {
    const ServerSettings& settings;
    Database& database;
    Sessions& sessions;
    Accounts& accounts;
    Leaderboards& leaderboards;
    Recovery& recovery;
    RoomTickets& roomTickets;
};

// Every route of the server by method and path. Unknown paths get a JSON 404.
class Routes {
public:
    explicit Routes(Services services);
    HttpReply handle(const HttpRequest& request) const;

    static HttpReply errorReply(const ApiError& error);

private:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    void addApiCalls();
    void addPages();

    Services services_;
    std::unordered_map<std::string, Handler> routes_;  // "POST /path"
};

}  // namespace racing::server
