#pragma once
// The plant's Oracle server, played by an embedded SQLite database file.
// "SERVER NAME" is the path of the file. Sessions opened through the driver
// are read-only; the server-side objects (logins, the password-protected role,
// package routines, session state, settings) live in the file's catalog and
// are managed through SqliteAdmin (platform/dbadmin/sqlite/SqliteAdmin.h).
#include "../Driver.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;

namespace db::sqlite {

// The driver; the registry (platform/db) chooses it for a Database value that
// names a file.
std::unique_ptr<Driver> makeSqliteDriver();

// How a server routine behaves. Routines are named in full, dotted, upper case
// ("ZARKO.PKG_ZARKO.GET_EMPRESA").
enum class RoutineKind {
    SetSessionVariable,   // procedure(x): session variable `target` := x
    GetSessionVariable,   // function(): session variable `target` (NULL when unset)
    SetSessionVariables,  // procedure(): `target` holds "A=1;B=2" pairs to set
    SqlFunction           // function(args): the SQLite expression `target`, with ?1.. for the
                          // arguments and the session's USER available as user_name();
                          // runs with the definer's rights (the role gate does not apply)
};

// Table name of a schema-qualified Oracle table as stored in the file. Kept
// out of SqliteAdmin: the module's translation needs it, and the module holds
// no administration code.
QString storedTableName(const QString &schema, const QString &table);

}  // namespace db::sqlite
