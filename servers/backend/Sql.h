#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace racing::server {

// A bound parameter: SQL text never holds outside input, only '?' placeholders.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

// One result row; every column is read as text (NULL as nothing) and converted on demand.
class SqlRow {
public:
    explicit SqlRow(std::vector<std::optional<std::string>> columns) : columns_(std::move(columns)) {}
    bool isNull(std::size_t column) const { return !columns_.at(column).has_value(); }
    std::string text(std::size_t column) const { return columns_.at(column).value_or(std::string()); }
    std::int64_t integer(std::size_t column) const;

private:
    std::vector<std::optional<std::string>> columns_;
};

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One connection to SQLite or PostgreSQL. Not shared between threads at once.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // Statements without parameters or results (schema, transactions).
    virtual void exec(std::string_view sql) = 0;
    virtual std::vector<SqlRow> query(std::string_view sql, const std::vector<SqlValue>& params) = 0;
    // Returns the number of rows changed.
    virtual std::int64_t execute(std::string_view sql, const std::vector<SqlValue>& params) = 0;
    // The statement that begins a write transaction (SQLite takes its write lock at once).
    virtual std::string_view beginWrite() const = 0;
};

}  // namespace racing::server
