#include "platform/db/sqlite/SqliteErrors.h"

#include <sqlite3.h>

namespace db::sqlite {

DbError notConnected() { return DbError(ora::NotConnected, QStringLiteral("not connected to ORACLE")); }

DbError invalidLogon()
{
    return DbError(ora::InvalidLogon, QStringLiteral("invalid username/password; logon denied"));
}

DbError cannotResolve()
{
    return DbError(ora::CannotResolveConnectIdentifier,
                   QStringLiteral("TNS:could not resolve the connect identifier specified"));
}

static QString afterPrefix(const QString &msg, const QString &prefix)
{
    return msg.mid(prefix.size()).trimmed();
}

DbError sqliteError(int rc, const QString &msg, Denial denial)
{
    const int primary = rc & 0xff;
    switch (primary) {
    case SQLITE_AUTH:
        if (denial == Denial::Write)
            return DbError(ora::InsufficientPrivileges, QStringLiteral("insufficient privileges"));
        return DbError(ora::TableOrViewDoesNotExist, QStringLiteral("table or view does not exist"));
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return DbError(ora::InsufficientPrivileges, QStringLiteral("insufficient privileges"));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError(ora::ResourceBusy,
                       QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DbError(ora::CorruptDatabase,
                       QStringLiteral("ORACLE data block corrupted (the file is not a plant database or is damaged)"));
    case SQLITE_CANTOPEN:
        return cannotResolve();
    case SQLITE_MISUSE:
        return notConnected();
    case SQLITE_RANGE:
        return DbError(ora::NotAllVariablesBound, QStringLiteral("not all variables bound"));
    default:
        break;
    }
    static const QString noTable = QStringLiteral("no such table:");
    static const QString noColumn = QStringLiteral("no such column:");
    static const QString noFunction = QStringLiteral("no such function:");
    if (msg.startsWith(noTable))
        return DbError(ora::TableOrViewDoesNotExist, QStringLiteral("table or view does not exist"));
    if (msg.startsWith(noColumn))
        return DbError(ora::InvalidIdentifier,
                       QStringLiteral("\"%1\": invalid identifier").arg(afterPrefix(msg, noColumn).toUpper()));
    if (msg.startsWith(noFunction))
        return DbError(ora::InvalidIdentifier,
                       QStringLiteral("\"%1\": invalid identifier").arg(afterPrefix(msg, noFunction).toUpper()));
    if (msg.contains(QStringLiteral("syntax error")) || msg.contains(QStringLiteral("incomplete input")))
        return DbError(ora::InvalidSqlStatement, QStringLiteral("invalid SQL statement (%1)").arg(msg));
    if (msg.contains(QStringLiteral("wrong number of arguments")))
        return DbError(ora::InvalidNumberOfArguments, QStringLiteral("invalid number of arguments (%1)").arg(msg));
    return DbError(ora::InternalError, QStringLiteral("internal error code, arguments: [%1]").arg(msg));
}

void throwSqliteError(sqlite3 *db, int rc, Denial denial)
{
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    throw sqliteError(ext ? ext : rc, msg, denial);
}

}  // namespace db::sqlite
