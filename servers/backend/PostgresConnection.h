#pragma once

#include "servers/backend/Sql.h"

#include <memory>
#include <string>

namespace racing::server {

// Connects with a libpq connection URL ("postgresql://user@host:port/db?options=...").
std::unique_ptr<SqlConnection> openPostgres(const std::string& url);

}  // namespace racing::server
