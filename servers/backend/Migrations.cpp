/*
 * Holds the database schema as an ordered list of versions and brings a database up to the last of
 * them. applyMigrations() reads the highest version recorded in the database and runs the later
 * ones in order, each in one transaction with the row that records it.
 */
#include "servers/backend/Migrations.h"

#include <chrono>
#include <string>
#include <vector>

namespace racing::server {
namespace {

// Written in the SQL both engines accept. Never edit a released version: add the next one.
const std::vector<std::vector<std::string>>& migrations() {
    // A version's number is its place in the list counted from 1, so version 1 sits at index 0.
    // New versions go at the end; inserting or removing one earlier would shift the numbers that
    // databases have already recorded.
    static const std::vector<std::vector<std::string>> all = {
        // 1: accounts, provider and custom-id links, sessions, statistics, recovery tokens.
        {
            "CREATE TABLE accounts ("
            " player_id TEXT PRIMARY KEY,"
            " email TEXT, email_key TEXT UNIQUE,"
            " user_name TEXT, user_name_key TEXT UNIQUE,"
            " password_hash TEXT,"
            " created_at BIGINT NOT NULL)",
            "CREATE TABLE external_logins ("
            " provider TEXT NOT NULL, external_id TEXT NOT NULL,"
            " player_id TEXT NOT NULL REFERENCES accounts(player_id),"
            " PRIMARY KEY (provider, external_id))",
            "CREATE TABLE sessions ("
            " ticket_hash TEXT PRIMARY KEY,"
            " player_id TEXT NOT NULL REFERENCES accounts(player_id),"
            " expires_at BIGINT NOT NULL)",
            "CREATE INDEX sessions_by_player ON sessions(player_id)",
            "CREATE TABLE statistics ("
            " player_id TEXT NOT NULL REFERENCES accounts(player_id),"
            " name TEXT NOT NULL, value BIGINT NOT NULL, reached_at BIGINT NOT NULL,"
            " PRIMARY KEY (player_id, name))",
            "CREATE INDEX statistics_by_rank ON statistics(name, value DESC, reached_at, player_id)",
            "CREATE TABLE recovery_tokens ("
            " token_hash TEXT PRIMARY KEY,"
            " player_id TEXT NOT NULL REFERENCES accounts(player_id),"
            " expires_at BIGINT NOT NULL, used_at BIGINT)",
        },
    };
    return all;
}

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int newestSchemaVersion() { return static_cast<int>(migrations().size()); }

// The schema_migrations table has to exist before this is called; applyMigrations() creates it
// first.
int currentSchemaVersion(SqlConnection& connection) {
    // MAX over an empty table is NULL, which COALESCE turns into 0, so a new database starts at
    // version 1. An aggregate query returns one row even then, which is why row 0 can be read.
    const auto rows = connection.query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations", {});
    return static_cast<int>(rows.at(0).integer(0));
}

void applyMigrations(SqlConnection& connection) {
    connection.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
    // With 0 recorded and one version in the list, the loop runs for version 1. With 1 recorded it
    // would start at 2, past the newest, and does nothing.
    for (int version = currentSchemaVersion(connection) + 1; version <= newestSchemaVersion(); ++version) {
        connection.exec(connection.beginWrite());
        try {
            for (const std::string& statement : migrations()[static_cast<std::size_t>(version - 1)]) {
                connection.exec(statement);
            }
            // Recorded before the COMMIT, so that the version is not marked as applied without its
            // statements. The primary key also refuses a second row for the same version.
            connection.execute("INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)",
                               {std::int64_t{version}, nowSeconds()});
            connection.exec("COMMIT");
        } catch (...) {
            // The exception is passed on after the rollback, which ends the loop: later versions
            // may build on this one and must not run without it.
            connection.exec("ROLLBACK");
            throw;
        }
    }
}

}  // namespace racing::server
