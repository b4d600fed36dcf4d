/*
 * Fills the driver registry with factory functions, one for each server kind; no driver is created
 * at this point.
 */
#include "platform/db/BuiltInDrivers.h"

#include "platform/db/Driver.h"
#include "platform/db/postgres/PgDriver.h"
#include "platform/db/sqlite/SqliteDriver.h"

namespace db {

void registerBuiltInDrivers()
{
    registerServerDriver(ServerKind::SqliteFile, sqlite::makeSqliteDriver);
    registerServerDriver(ServerKind::PostgreSql, postgres::makePostgresDriver);
}

}  // namespace db
