/*
 * Converts a column's text to a 64-bit integer on demand, and throws rather than return a partial
 * or default value.
 */
#include "servers/backend/Sql.h"

#include <charconv>

namespace racing::server {

std::int64_t SqlRow::integer(std::size_t column) const {
    const std::string value = text(column);
    std::int64_t result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // "12x" stops early at "x"; NULL arrives as empty text and fails too.
    if (error != std::errc() || end != value.data() + value.size()) {
        throw SqlError("column " + std::to_string(column) + " is not a whole number");
    }
    return result;
}

}  // namespace racing::server
