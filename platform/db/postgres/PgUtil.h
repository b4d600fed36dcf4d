#pragma once
// Small libpq helpers shared by the driver and the administration side:
// owning handles, connecting, running a statement with text parameters, and
// turning a server failure into the data layer's Oracle-style error.
#include "platform/db/DbError.h"

#include <QString>
#include <QVariant>
#include <libpq-fe.h>
#include <memory>
#include <vector>

namespace db::postgres {

struct ConnCloser {
    void operator()(PGconn *c) const { PQfinish(c); }
};
struct ResultClearer {
    void operator()(PGresult *r) const { PQclear(r); }
};
using ConnPtr = std::unique_ptr<PGconn, ConnCloser>;
using ResultPtr = std::unique_ptr<PGresult, ResultClearer>;

// What the failing statement tried: a read refused for privileges is the
// plant server's "table or view does not exist", a write "insufficient privileges".
enum class StatementKind { Read, Write };

// A value as the server's text input form: numbers with full precision, dates
// as the date text, text as it is; null for what db::boundValue makes NULL
// (NULL and the empty text).
QByteArray textValue(const QVariant &v);
// The date text (db::canonicalDateText) as the server reads it: a year before
// 1 in the server's era form ("0001-12-07 00:00:00 BC" for Qt's year -1).
QByteArray serverDateText(const QByteArray &dateText);

// Connects to `target` (a postgresql:// URL or a libpq key=value string);
// user and password, when not empty, take the place of those in `target`.
// Throws DbError: ORA-01017 for a refused login, ORA-01918 for a login the
// server says it does not have, ORA-03113 when the link went during the
// login, ORA-12170 when the login outlasted the connect timeout, ORA-12154
// when the server or the database cannot be reached. The message never holds
// the password. `refusal`, when given, receives what libpq said of a refused
// connection (never a password).
ConnPtr connectTo(const QString &target, const QString &user = {}, const QString &password = {},
                  QString *refusal = nullptr);

// The error of a failed result (or of the connection when there is none).
DbError serverError(PGconn *conn, const PGresult *result, StatementKind kind = StatementKind::Read);

// Runs one statement with text parameters ($1, $2 ...); throws on failure.
ResultPtr run(PGconn *conn, const QString &sql, const std::vector<QVariant> &values = {},
              StatementKind kind = StatementKind::Write);

// A quoted literal (a quoted name is db::quoteIdentifier).
QString quoteLiteral(const QString &text);

// What the role gate's routines (the catalog's gate.sql) raise and serverError()
// reads back: the plant server's error under this SQLSTATE, its message the
// code alone ("ORA-00942"), its detail the error's subject (a role's name);
// the text is the error table's.
constexpr char kPlantErrorState[] = "OR000";
// The hints the role gate's routines add to a refusal, which tell a driver
// that its statement reached another server session.
constexpr char kNoRoleEnabledHint[] = "no role enabled in this server session";
constexpr char kNoChallengeOpenHint[] = "no challenge open in this server session";

// Errors with fixed texts (db::ora's table, as the SQLite driver gives them).
DbError invalidLogon();
DbError cannotResolve();
DbError notConnected();
DbError endOfFileOnChannel();

}  // namespace db::postgres
