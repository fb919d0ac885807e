/*
 * Runs SQL on one PostgreSQL connection through libpq. query and execute both go through run,
 * which renumbers the placeholders, passes the parameters as text and checks the result; exec
 * sends plain SQL without parameters. A failed statement becomes an SqlError, and its PGresult is
 * freed by the Result owner even when the check throws. There is no lock here, and libpq does not
 * allow two threads on one connection at once.
 */
#include "servers/backend/PostgresConnection.h"

#include <libpq-fe.h>

#include <unordered_map>

namespace racing::server {
namespace {

// Turns the '?' placeholders the store writes into PostgreSQL's numbered ones.
std::string numberPlaceholders(std::string_view sql) {
    // "a = ? AND b = ?" becomes "a = $1 AND b = $2". A '?' inside a quoted literal is numbered
    // too, so the SQL may use that sign only for parameters.
    std::string out;
    out.reserve(sql.size() + 16);
    int next = 1;
    for (const char c : sql) {
        if (c == '?') {
            out += '$' + std::to_string(next++);
        } else {
            out += c;
        }
    }
    return out;
}

class PostgresConnection final : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url) : connection_(PQconnectdb(url.c_str())) {
        if (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK) {
            // Copied before PQfinish frees the connection that owns the text. The destructor does
            // not run when a constructor throws, so the connection is closed here.
            const std::string message = connection_ ? PQerrorMessage(connection_) : "out of memory";
            PQfinish(connection_);
            throw SqlError("cannot connect to PostgreSQL (" + trimmed(message) + ")");
        }
        exec("SET client_min_messages TO warning");
    }

    ~PostgresConnection() override { PQfinish(connection_); }
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    void exec(std::string_view sql) override {
        Result result(PQexec(connection_, std::string(sql).c_str()));
        check(result.get());
    }

    std::vector<SqlRow> query(std::string_view sql, const std::vector<SqlValue>& params) override {
        Result result = run(sql, params);
        std::vector<SqlRow> rows;
        const int rowCount = PQntuples(result.get());
        const int columnCount = PQnfields(result.get());
        rows.reserve(static_cast<std::size_t>(rowCount));
        for (int r = 0; r < rowCount; ++r) {
            std::vector<std::optional<std::string>> columns;
            for (int c = 0; c < columnCount; ++c) {
                // PQgetvalue gives an empty string for NULL as well, so only this test keeps the
                // two apart.
                if (PQgetisnull(result.get(), r, c)) {
                    columns.emplace_back();
                } else {
                    columns.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                                     static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
                }
            }
            rows.emplace_back(std::move(columns));
        }
        return rows;
    }

    std::int64_t execute(std::string_view sql, const std::vector<SqlValue>& params) override {
        Result result = run(sql, params);
        const char* changed = PQcmdTuples(result.get());
        // Statements that report no row count give an empty string, on which stoll would throw; an
        // UPDATE of three rows gives "3".
        return changed[0] == '\0' ? 0 : std::stoll(changed);
    }

    std::string_view beginWrite() const override { return "BEGIN"; }

private:
    struct ClearResult {
        void operator()(PGresult* result) const { PQclear(result); }
    };
    using Result = std::unique_ptr<PGresult, ClearResult>;

    static std::string trimmed(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
            text.pop_back();
        }
        return text;
    }

    void check(PGresult* result) {
        const ExecStatusType status = PQresultStatus(result);
        // A null result reads as PGRES_FATAL_ERROR and so lands here too; its message can then
        // come only from the connection.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            throw SqlError(trimmed(result ? PQresultErrorMessage(result) : PQerrorMessage(connection_)));
        }
    }

    Result run(std::string_view sql, const std::vector<SqlValue>& params) {
        // Each distinct SQL text is converted once and kept as long as the connection, so texts
        // with values written into them would make the map grow.
        auto found = numbered_.find(std::string(sql));
        if (found == numbered_.end()) {
            found = numbered_.emplace(std::string(sql), numberPlaceholders(sql)).first;
        }
        // Sized up front because values keeps pointers into these strings, and growing the vector
        // could move them. A parameter that is neither integer nor string keeps its nullptr, which
        // libpq sends as NULL.
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (std::holds_alternative<std::int64_t>(params[i])) {
                texts[i] = std::to_string(std::get<std::int64_t>(params[i]));
                values[i] = texts[i].c_str();
            } else if (std::holds_alternative<std::string>(params[i])) {
                values[i] = std::get<std::string>(params[i]).c_str();
            }
        }
        Result result(PQexecParams(connection_, found->second.c_str(), static_cast<int>(params.size()), nullptr,
                                   values.data(), nullptr, nullptr, 0));
        check(result.get());
        return result;
    }

    PGconn* connection_;
    std::unordered_map<std::string, std::string> numbered_;
};

}  // namespace

std::unique_ptr<SqlConnection> openPostgres(const std::string& url) {
    return std::make_unique<PostgresConnection>(url);
}

}  // namespace racing::server
