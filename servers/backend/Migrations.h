#pragma once

#include "servers/backend/Sql.h"

namespace racing::server {

// Brings the schema up to the newest version; each version is applied once, in its own
// transaction, and recorded in schema_migrations.
void applyMigrations(SqlConnection& connection);
int currentSchemaVersion(SqlConnection& connection);
int newestSchemaVersion();

}  // namespace racing::server
