/*
 * Maps SQLite failures to the server's error codes. throwSqliteError takes the message and
 * extended code from the database handle and passes them to sqliteError, which decides first by
 * result code and then, for codes that say too little, by the wording of SQLite's message. The
 * order of the tests matters, since the first match wins and whatever is left becomes
 * InternalError. The three small functions at the top give connection and login errors one common
 * source.
 */
#include "platform/db/sqlite/SqliteErrors.h"

#include "platform/db/ServerErrors.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace db::sqlite {

DbError notConnected() { return ora::error(ora::NotConnected); }

DbError invalidLogon() { return ora::error(ora::InvalidLogon); }

DbError cannotResolve() { return ora::error(ora::CannotResolveConnectIdentifier); }

// Gives the name that follows the prefix: "no such column: foo" yields "foo". The caller must have
// checked that the message starts with the prefix, as mid cuts by length alone.
static QString afterPrefix(const QString &msg, const QString &prefix)
{
    return msg.mid(prefix.size()).trimmed();
}

DbError sqliteError(int rc, const QString &msg, Denial denial)
{
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xff is 19, SQLITE_CONSTRAINT. The full rc is still needed below to tell the
    // constraints apart.
    const int primary = rc & 0xff;
    switch (primary) {
    case SQLITE_AUTH:
        // A refused write says that privileges are missing. Any other refusal reads as if the
        // table did not exist, which is also how the server answers for a table the user may not
        // see.
        if (denial == Denial::Write)
            return ora::error(ora::InsufficientPrivileges);
        return ora::error(ora::TableOrViewDoesNotExist);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return ora::error(ora::InsufficientPrivileges);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ora::error(ora::ResourceBusy);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return ora::error(ora::CorruptDatabase, QStringLiteral("the file is not a plant database or is damaged"));
    case SQLITE_CANTOPEN:
        return cannotResolve();
    case SQLITE_MISUSE:
        return notConnected();
    case SQLITE_RANGE:
        return ora::error(ora::NotAllVariablesBound);
    case SQLITE_CONSTRAINT:
        // A key the table holds already, or one its parent does not: the
        // codes the plant server gives (and the PostgreSQL driver reads).
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            return ora::error(ora::UniqueConstraintViolated);
        if (rc == SQLITE_CONSTRAINT_FOREIGNKEY)
            return ora::error(ora::ParentKeyNotFound);
        // Other constraints, such as NOT NULL or CHECK, go on to the message tests and normally
        // end as InternalError with SQLite's text.
        break;
    default:
        break;
    }
    // Missing names and bad syntax all arrive as the general SQLITE_ERROR, so only the message
    // text tells them apart. These prefixes must match SQLite's English wording exactly.
    static const QString noTable = QStringLiteral("no such table:");
    static const QString noColumn = QStringLiteral("no such column:");
    static const QString noFunction = QStringLiteral("no such function:");
    if (msg.startsWith(noTable))
        return ora::error(ora::TableOrViewDoesNotExist);
    if (msg.startsWith(noColumn))
        return ora::error(ora::InvalidIdentifier, afterPrefix(msg, noColumn).toUpper());
    if (msg.startsWith(noFunction))
        return ora::error(ora::InvalidIdentifier, afterPrefix(msg, noFunction).toUpper());
    // SQLite's "near "X": syntax error" in the words the PostgreSQL server
    // uses, so a statement the engines cannot parse reads alike on both.
    static const QRegularExpression nearToken(QStringLiteral("^near (\".*\"): syntax error$"));
    // The capture keeps the quotes: near "FROM": syntax error becomes syntax error at or near
    // "FROM".
    if (const QRegularExpressionMatch m = nearToken.match(msg); m.hasMatch())
        return ora::error(ora::InvalidSqlStatement, QStringLiteral("syntax error at or near ") + m.captured(1));
    // Catches syntax messages that the anchored pattern above does not match, such as "incomplete
    // input" for a statement that breaks off.
    if (msg.contains(QStringLiteral("syntax error")) || msg.contains(QStringLiteral("incomplete input")))
        return ora::error(ora::InvalidSqlStatement, msg);
    if (msg.contains(QStringLiteral("wrong number of arguments")))
        return ora::error(ora::InvalidNumberOfArguments, msg);
    return ora::error(ora::InternalError, msg);
}

void throwSqliteError(sqlite3 *db, int rc, Denial denial)
{
    // Must be read before another call on db, which could replace the message.
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    // The handle's extended code is more exact than rc. If the handle holds no error (0) or there
    // is no handle, rc is used instead.
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    throw sqliteError(ext ? ext : rc, msg, denial);
}

}  // namespace db::sqlite
