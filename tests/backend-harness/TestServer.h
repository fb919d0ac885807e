#pragma once

#include "servers/backend/BackendServer.h"
#include "servers/backend/Clock.h"
#include "servers/backend/ServerSettings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace racing::testing {

// The storage a suite runs on: a temporary SQLite file, or a fresh schema on the PostgreSQL
// server named by RACING_TEST_POSTGRES_URL.
enum class Storage { Sqlite, Postgres };
std::string storageName(Storage storage);
// The reason a PostgreSQL suite cannot run here, or empty when it can.
std::string postgresUnavailable();

// A temporary folder and database, removed again when the object goes.
class TestDatabase {
public:
    explicit TestDatabase(Storage storage);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& url() const { return url_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string url_;
    std::string schema_;
};

// Settings for tests: a free loopback port, the cheapest argon2id cost, mails to an outbox.
server::ServerSettings testSettings(const TestDatabase& database);

// An accounts server running in this process on a free loopback port, with a manual clock.
class TestServer {
public:
    explicit TestServer(Storage storage,
                        const std::function<void(server::ServerSettings&, server::ServerParts&)>& adjust = {});
    ~TestServer();

    std::string baseUrl() const { return server_->baseUrl(); }
    int port() const { return server_->port(); }
    server::ManualClock& clock() { return clock_; }
    const server::ServerSettings& settings() const { return settings_; }
    const TestDatabase& database() const { return *database_; }
    // The mails in the outbox, oldest first, as their text.
    std::vector<std::string> outbox() const;
    // Counts rows of a table through a connection of its own (to show that nothing was stored).
    long long rows(const std::string& table) const;

private:
    std::unique_ptr<TestDatabase> database_;
    server::ManualClock clock_;
    server::ServerSettings settings_;
    std::unique_ptr<server::BackendServer> server_;
};

// A small HTTP helper for raw requests: status and body.
struct RawAnswer {
    int status = 0;
    std::string body;
};
RawAnswer postJson(const std::string& baseUrl, const std::string& path, const std::string& body,
                   const std::string& ticket = "");
// The same from a chosen loopback address (127.0.0.2 and up act as other clients), on a connection of its own.
RawAnswer postJsonFrom(const std::string& fromAddress, int port, const std::string& path, const std::string& body,
                       const std::string& ticket = "");
RawAnswer postForm(const std::string& baseUrl, const std::string& path, const std::string& form);
RawAnswer get(const std::string& baseUrl, const std::string& path);

}  // namespace racing::testing
