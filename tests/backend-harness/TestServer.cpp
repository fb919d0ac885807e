/*
 * Runs a real backend server inside the test process, on storage of its own, and sends it HTTP
 * requests. A temporary folder comes first, with a fresh schema when PostgreSQL is used; the
 * settings are derived from it, the test may adjust them, and then the server starts. Teardown
 * stops the server before the storage goes. Mails and table rows are read straight from the folder
 * and the database, past the server. The request helpers give a default answer when no response
 * came.
 */
#include "backend-harness/TestServer.h"

#include "backend-harness/RawConnection.h"

#include "servers/backend/Database.h"

#include <httplib.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace racing::testing {
namespace {

// Up to 16 hex digits from a 64-bit number, which keeps test runs on one machine apart. After the
// "test_" prefix they form a schema name that needs no quotes in SQL.
std::string randomSuffix() {
    std::random_device device;
    std::mt19937_64 generator(device());
    std::ostringstream out;
    out << std::hex << generator();
    return out.str();
}

// Opens a connection for this one statement and closes it again on every path, throwing if either
// the connection or the statement fails.
void runAdmin(const std::string& url, const std::string& sql) {
    PGconn* connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // The text belongs to the connection, so it is copied before PQfinish frees it.
        const std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("cannot reach RACING_TEST_POSTGRES_URL (" + message + ")");
    }
    // PQexec returns the result of the last command, so the status is that of `sql` and not of the
    // SET before it. The SET keeps notices, such as those of a cascading drop, out of the test
    // output.
    PGresult* result = PQexec(connection, ("SET client_min_messages TO warning; " + sql).c_str());
    // Statements that return rows report another status and would count as refused, so only
    // commands such as CREATE and DROP fit here.
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string message = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(connection);
    if (!ok) {
        throw std::runtime_error("PostgreSQL refused '" + sql + "' (" + message + ")");
    }
}

std::string postgresUrl() {
    const char* url = std::getenv("RACING_TEST_POSTGRES_URL");
    return url ? url : "";
}

}  // namespace

std::string storageName(Storage storage) { return storage == Storage::Sqlite ? "Sqlite" : "Postgres"; }

// An empty text means PostgreSQL can be tried. Only the variable is looked at; a server that
// cannot be reached shows up later, as an exception from runAdmin().
std::string postgresUnavailable() {
    if (postgresUrl().empty()) {
        return "RACING_TEST_POSTGRES_URL is not set; run the suite through scripts/with-postgres.sh to include "
               "PostgreSQL";
    }
    return "";
}

// SQLite needs just a file in the new folder. PostgreSQL gets a schema of its own in the shared
// database, and the folder still serves for files such as the outbox.
TestDatabase::TestDatabase(Storage storage)
    : folder_(std::filesystem::temp_directory_path() / ("racing-backend-test-" + randomSuffix())) {
    std::filesystem::create_directories(folder_);
    if (storage == Storage::Sqlite) {
        url_ = "sqlite:" + (folder_ / "accounts.sqlite").string();
        return;
    }
    schema_ = "test_" + randomSuffix();
    runAdmin(postgresUrl(), "CREATE SCHEMA " + schema_);
    const std::string base = postgresUrl();
    // Each connection made with this URL starts in the test's schema, so table names without a
    // schema land there. %3D is an encoded "=", needed inside a URL parameter, and "&" is used
    // when the base already has a "?".
    url_ = base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
}

TestDatabase::~TestDatabase() {
    if (!schema_.empty()) {
        try {
            // An exception that left a destructor would end the whole test program, so a failed
            // drop is swallowed.
            runAdmin(postgresUrl(), "DROP SCHEMA " + schema_ + " CASCADE");
        } catch (const std::exception&) {
            // A schema left behind in a throwaway cluster harms nothing.
        }
    }
    // The overload with an error code reports failure without throwing, for the same reason.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

server::ServerSettings testSettings(const TestDatabase& database) {
    server::ServerSettings settings;
    settings.host = "127.0.0.1";
    // Port 0 takes any free port, so several servers can run at the same time.
    settings.port = 0;
    settings.database = database.url();
    settings.titleId = "TEST1";
    settings.hashCost = {1, 8 * 1024};  // still argon2id, at the library's smallest cost
    settings.maxConcurrentHashes = 4;
    settings.httpThreads = 16;
    settings.outboxFolder = (database.folder() / "outbox").string();
    settings.recoveryLinkBase = "https://accounts.example.test/recover";
    settings.logLevel = "warning";
    return settings;
}

// The settings are read from *database_, so database_ has to be declared before settings_ in the
// class. The clock starts at the present time, in microseconds since the epoch.
TestServer::TestServer(Storage storage,
                       const std::function<void(server::ServerSettings&, server::ServerParts&)>& adjust)
    : database_(std::make_unique<TestDatabase>(storage)),
      clock_(std::chrono::duration_cast<std::chrono::microseconds>(
                 std::chrono::system_clock::now().time_since_epoch())
                 .count()),
      settings_(testSettings(*database_)) {
    server::ServerParts parts;
    // The server gets a pointer to this object's clock, which must outlive it. `adjust` runs after
    // the defaults are set and before the server is built, so it can still replace any of them.
    parts.clock = &clock_;
    if (adjust) {
        adjust(settings_, parts);
    }
    server_ = std::make_unique<server::BackendServer>(settings_, std::move(parts));
    server_->start();
}

// Stopping the server explicitly keeps its storage and clock alive until it has finished, whatever
// the order of the members.
TestServer::~TestServer() { server_.reset(); }

std::vector<std::string> TestServer::outbox() const {
    std::vector<std::filesystem::path> files;
    // The folder may not exist yet, and iterating over a missing one would throw; the outbox then
    // counts as empty.
    if (std::filesystem::exists(settings_.outboxFolder)) {
        for (const auto& entry : std::filesystem::directory_iterator(settings_.outboxFolder)) {
            if (entry.path().extension() == ".eml") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no fixed order, so the files are sorted by path to give the same
    // list each time.
    std::sort(files.begin(), files.end());
    std::vector<std::string> mails;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        mails.push_back(text.str());
    }
    return mails;
}

// Opens its own connection to the same database, so it sees what the server has committed and
// nothing it keeps in memory.
long long TestServer::rows(const std::string& table) const {
    server::Database database(database_->url());
    long long count = 0;
    database.read([&](server::SqlConnection& db) { count = db.query("SELECT COUNT(*) FROM " + table, {}).at(0).integer(0); });
    return count;
}

RawAnswer postJson(const std::string& baseUrl, const std::string& path, const std::string& body,
                   const std::string& ticket) {
    httplib::Client client(baseUrl);
    httplib::Headers headers;
    if (!ticket.empty()) {
        headers.emplace("Authorization", "Bearer " + ticket);
    }
    const auto response = client.Post(path.c_str(), headers, body, "application/json");
    // Any HTTP response counts, error statuses included; the default answer means the request
    // itself failed.
    return response ? RawAnswer{response->status, response->body} : RawAnswer{};
}

// Writes the request by hand so that it can leave from `fromAddress`, making the server see a
// different client. An empty ticket sends no Authorization header.
RawAnswer postJsonFrom(const std::string& fromAddress, int port, const std::string& path, const std::string& body,
                       const std::string& ticket) {
    RawConnection connection(fromAddress, port);
    std::string request = "POST " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: application/json\r\n";
    if (!ticket.empty()) {
        request += "Authorization: Bearer " + ticket + "\r\n";
    }
    // The length counts the body's bytes, and the blank line after it ends the head.
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    if (!connection.connected() || !connection.send(request)) {
        return {};
    }
    const std::string reply = connection.readReply(std::chrono::seconds(10));
    const std::size_t headEnd = reply.find("\r\n\r\n");
    // After ten seconds the reply may be incomplete, so the body is whatever followed the head, or
    // empty if the head never ended.
    return {statusOf(reply), headEnd == std::string::npos ? "" : reply.substr(headEnd + 4)};
}

// The form goes out as it is, so the caller must have URL-encoded the values already.
RawAnswer postForm(const std::string& baseUrl, const std::string& path, const std::string& form) {
    httplib::Client client(baseUrl);
    const auto response = client.Post(path.c_str(), form, "application/x-www-form-urlencoded");
    return response ? RawAnswer{response->status, response->body} : RawAnswer{};
}

RawAnswer get(const std::string& baseUrl, const std::string& path) {
    httplib::Client client(baseUrl);
    const auto response = client.Get(path.c_str());
    return response ? RawAnswer{response->status, response->body} : RawAnswer{};
}

}  // namespace racing::testing
