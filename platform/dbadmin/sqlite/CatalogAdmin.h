#pragma once
// The administration side of a plant file's catalog (platform/db/sqlite/Catalog.h):
// creating it in a new file and hashing a new password.
#include "platform/db/sqlite/Catalog.h"

namespace db::sqlite::catalog {

// Creates the catalog tables in a new, empty file, of the current version
// (db::admin::kCatalogVersion).
void create(sqlite3 *db);
// The version the file's catalog records (SYS.SETTINGS CATALOG_VERSION).
int version(sqlite3 *db);

// Argon2id with libsodium's interactive limits and a random salt.
PasswordHash hashPassword(const QString &password);

}  // namespace db::sqlite::catalog
