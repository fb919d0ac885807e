/*
 * Implements the SQL connection interface on one SQLite handle. Queries and changes share a path:
 * fetch or prepare the cached statement, bind the values, step it to the end, then reset it for
 * the next use. SQLite failures in opening, preparing or stepping surface as SqlError. The
 * statement cache belongs to the connection and grows by one entry for each distinct SQL text.
 */
#include "servers/backend/SqliteConnection.h"

#include <sqlite3.h>

#include <unordered_map>

namespace racing::server {
namespace {

class SqliteConnection final : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path) {
        // NOMUTEX turns off SQLite's own locking of the handle, so the caller must keep a
        // connection to one thread at a time.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle. It carries the error text and must be
            // closed here, because the destructor does not run when the constructor throws.
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw SqlError("cannot open SQLite database " + path + " (" + message + ")");
        }
        // Waits up to 10 seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 10000);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
    }

    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized
        // ones.
        for (auto& [sql, statement] : statements_) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(db_);
    }

    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(std::string_view sql) override {
        char* error = nullptr;
        if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw SqlError(message);
        }
    }

    std::vector<SqlRow> query(std::string_view sql, const std::vector<SqlValue>& params) override {
        sqlite3_stmt* statement = prepare(sql, params);
        std::vector<SqlRow> rows;
        int status = 0;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            const int count = sqlite3_column_count(statement);
            std::vector<std::optional<std::string>> columns;
            columns.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                if (text == nullptr) {
                    columns.emplace_back();
                } else {
                    // The text is copied because the next step invalidates SQLite's pointer.
                    // Taking the length from sqlite3_column_bytes keeps embedded zero bytes.
                    columns.emplace_back(std::string(reinterpret_cast<const char*>(text),
                                                     static_cast<std::size_t>(sqlite3_column_bytes(statement, i))));
                }
            }
            rows.emplace_back(std::move(columns));
        }
        finish(statement, status);
        return rows;
    }

    std::int64_t execute(std::string_view sql, const std::vector<SqlValue>& params) override {
        sqlite3_stmt* statement = prepare(sql, params);
        int status = 0;
        // Any rows produced are dropped; stepping on until SQLite stops returning them lets the
        // statement complete.
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        finish(statement, status);
        return sqlite3_changes(db_);
    }

    // Taking the write lock at the start avoids a transaction that reads first and then fails when
    // it tries to upgrade to writing.
    std::string_view beginWrite() const override { return "BEGIN IMMEDIATE"; }

private:
    // Statements are prepared once per connection and reused: preparing costs more than running.
    sqlite3_stmt* prepare(std::string_view sql, const std::vector<SqlValue>& params) {
        auto found = statements_.find(std::string(sql));
        if (found == statements_.end()) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
                throw SqlError(sqlite3_errmsg(db_));
            }
            found = statements_.emplace(std::string(sql), statement).first;
        }
        sqlite3_stmt* statement = found->second;
        for (std::size_t i = 0; i < params.size(); ++i) {
            // SQLite numbers placeholders from 1, so params[0] binds to index 1.
            const int index = static_cast<int>(i) + 1;
            const SqlValue& value = params[i];
            if (std::holds_alternative<std::int64_t>(value)) {
                sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
            } else if (std::holds_alternative<std::string>(value)) {
                const std::string& text = std::get<std::string>(value);
                // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on
                // the caller's string staying alive.
                sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(statement, index);
            }
        }
        return statement;
    }

    void finish(sqlite3_stmt* statement, int status) {
        // The message is read before the reset and the clearing, which could replace the
        // connection's last error. Both run on failure as well, leaving the cached statement
        // reusable with no old values bound.
        const std::string message = status == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (status != SQLITE_DONE) {
            throw SqlError(message);
        }
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> openSqlite(const std::string& path) {
    return std::make_unique<SqliteConnection>(path);
}

}  // namespace racing::server
