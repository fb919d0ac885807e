#pragma once

#include "servers/backend/Sql.h"

#include <memory>
#include <string>

namespace racing::server {

// Opens a SQLite file in WAL mode with full syncing, so every committed write survives a crash.
std::unique_ptr<SqlConnection> openSqlite(const std::string& path);

}  // namespace racing::server
