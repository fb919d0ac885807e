#pragma once

#include "servers/backend/Clock.h"
#include "servers/backend/IdentityVerifier.h"
#include "servers/backend/Mailer.h"
#include "servers/backend/ServerSettings.h"

#include <memory>
#include <string>

namespace racing::server {

// Parts a caller may replace (tests: a manual clock, a stand-in provider); empty ones are made
// from the settings.
struct ServerParts {
    const Clock* clock = nullptr;
    std::unique_ptr<Mailer> mailer;
    std::unique_ptr<IdentityVerifier> facebook;
    std::unique_ptr<IdentityVerifier> google;
};

// The accounts server: opens and migrates the store, binds, and serves until stop().
class BackendServer {
public:
    explicit BackendServer(ServerSettings settings, ServerParts parts = {});
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds (port 0 picks a free one) and starts serving on a thread of its own. Throws
    // std::runtime_error when the address cannot be bound.
    void start();
    // Stops taking connections, lets requests in flight finish, then returns.
    void stop();

    int port() const;
    const std::string& host() const;
    // "http://127.0.0.1:PORT" or "https://..." for clients.
    std::string baseUrl() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace racing::server
