#pragma once
// Turns SQLite result codes into the Oracle-style errors of the data layer.
#include "platform/db/DbError.h"

#include <QString>

struct sqlite3;

namespace db::sqlite {

// Why the session authorizer last refused something.
enum class Denial { None, Read, Write };

DbError sqliteError(int rc, const QString &sqliteMessage, Denial denial = Denial::None);
// The error of the last failing call on db.
[[noreturn]] void throwSqliteError(sqlite3 *db, int rc, Denial denial = Denial::None);

DbError notConnected();
DbError invalidLogon();
DbError cannotResolve();

}  // namespace db::sqlite
