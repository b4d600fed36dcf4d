#pragma once
// The state of one driver session, shared by the session object and every
// statement prepared on it: the SQLite handle (closed when the last owner
// goes), the login, the role state, session variables, the clock offset and
// the names and routines known to the file.
#include "platform/db/DbError.h"
#include "platform/db/sqlite/SqliteDialect.h"
#include "platform/db/sqlite/SqliteErrors.h"

#include <QVariant>
#include <map>
#include <optional>
#include <sqlite3.h>

namespace db::sqlite {

struct SessionCore {
    sqlite3 *db = nullptr;
    QString user;                       // upper case
    QString enabledRole;                // empty while no role is on
    std::map<QString, QVariant> vars;   // session variables by upper-case name
    qint64 clockOffsetSeconds = 0;
    sql::ServerNames names;             // what the translation resolves against
    std::map<QString, Routine> routines;  // by full upper-case name
    int internalDepth = 0;              // > 0 while the driver runs its own statements
    Denial lastDenial = Denial::None;
    std::optional<DbError> pendingError;  // raised inside a SQL function
    bool closed = false;                // the session object is gone
    std::map<QString, sqlite3_stmt *> routineStatements;

    SessionCore() = default;
    SessionCore(const SessionCore &) = delete;
    SessionCore &operator=(const SessionCore &) = delete;
    ~SessionCore();

    bool roleEnabled() const { return !enabledRole.isEmpty(); }
    // (Re-)registers the authorizer; this expires every prepared statement so
    // each is checked again under the current role state.
    void installAuthorizer();
    void registerFunctions();
    // Throws the error of a failing call: a pending function error first.
    [[noreturn]] void raise(int rc);
};

// The server's arithmetic and the functions that differ from SQLite's
// namesakes (OracleFunctions.cpp).
void registerOracleFunctions(SessionCore &core);
// A value as text the way the server converts it: a number without a needless
// fraction or leading zero (2.0 -> 2, 0.5 -> .5); NULL is the null string.
QString serverText(sqlite3_value *v);

// Marks the driver's own statements: the authorizer lets them through.
class InternalScope {
public:
    explicit InternalScope(SessionCore &c) : m_core(c) { ++m_core.internalDepth; }
    ~InternalScope() { --m_core.internalDepth; }
    InternalScope(const InternalScope &) = delete;
    InternalScope &operator=(const InternalScope &) = delete;

private:
    SessionCore &m_core;
};

}  // namespace db::sqlite
