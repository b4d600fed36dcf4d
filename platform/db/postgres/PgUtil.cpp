#include "platform/db/postgres/PgUtil.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/postgres/PgLinkSettings.h"
#include "platform/db/BoundValues.h"
#include "platform/text/NumberText.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <poll.h>

namespace db::postgres {

DbError invalidLogon() { return ora::error(ora::InvalidLogon); }

DbError cannotResolve() { return ora::error(ora::CannotResolveConnectIdentifier); }

DbError notConnected() { return ora::error(ora::NotConnected); }

DbError endOfFileOnChannel() { return ora::error(ora::EndOfFileOnChannel); }

QByteArray serverDateText(const QByteArray &dateText)
{
    // The date text writes a year before 1 as Qt counts it (-1 is 1 BC); the
    // server reads only its own era form.
    if (dateText.startsWith('-'))
        return dateText.mid(1) + " BC";
    return dateText;
}

QByteArray textValue(const QVariant &given)
{
    const QVariant v = boundValue(given);
    if (v.isNull())
        return QByteArray();
    if (given.typeId() == QMetaType::QDate || given.typeId() == QMetaType::QDateTime)
        return serverDateText(v.toString().toUtf8());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (const auto whole = textrules::wholeNumber(d))
            return QByteArray::number(*whole);
        return QByteArray::number(d, 'g', 17);
    }
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    case QMetaType::QByteArray:
        return "\\x" + v.toByteArray().toHex();
    default:
        return v.toString().toUtf8();
    }
}

namespace {

// The connect_timeout a connection took, in milliseconds (libpq counts at
// least two seconds); -1 when it has none.
int connectTimeoutMs(PGconn *conn)
{
    int ms = -1;
    PQconninfoOption *options = PQconninfo(conn);
    for (const PQconninfoOption *o = options; o && o->keyword; ++o)
        if (qstrcmp(o->keyword, "connect_timeout") == 0 && o->val)
            if (const int seconds = QByteArray(o->val).toInt(); seconds > 0)
                ms = std::max(seconds, 2) * 1000;
    PQconninfoFree(options);
    return ms;
}

enum class Login { Done, Failed, TimedOut };

// Completes what PQconnectStartParams began, as PQconnectdbParams does, the
// whole of it within the connection's connect_timeout (a target with several
// hosts gets that time for all of them together).
Login completeConnection(PGconn *conn)
{
    if (PQstatus(conn) == CONNECTION_BAD)
        return Login::Failed;
    QDeadlineTimer deadline(connectTimeoutMs(conn));
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status != PGRES_POLLING_OK) {
        if (status == PGRES_POLLING_FAILED)
            return Login::Failed;
        pollfd wait{PQsocket(conn), short(status == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int ready = ::poll(&wait, 1, deadline.isForever() ? -1 : int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Login::TimedOut;
        if (ready < 0)
            return Login::Failed;
        status = PQconnectPoll(conn);
    }
    return Login::Done;
}

}  // namespace

QString refusalState(const QString &message)
{
    // "connection to server ... failed: FATAL:  28P01: password ...", one
    // line per address tried: the last one's state. The severity word and the
    // text are in the server's language.
    static const QRegularExpression state(QStringLiteral(":  ([0-9A-Z]{5}): "));
    QString last;
    for (auto it = state.globalMatch(message); it.hasNext();)
        last = it.next().captured(1);
    return last;
}

ConnPtr connectTo(const QString &target, const QString &user, const QString &password, QString *refusal)
{
    const QByteArray dbname = linkTarget(target).libpq;
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    std::vector<const char *> keys{"dbname", "client_encoding", "application_name"};
    std::vector<const char *> values{dbname.constData(), "UTF8", "r211"};
    // The network's time limits, where the target sets none of its own.
    const auto link = linkDefaults(dbname);
    for (const auto &[key, value] : link) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    // Later keys take the place of those inside the expanded dbname.
    if (!user.isEmpty()) {
        keys.push_back("user");
        values.push_back(userBytes.constData());
    }
    if (!password.isEmpty()) {
        keys.push_back("password");
        values.push_back(passwordBytes.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    if (dbname.isEmpty())
        throw cannotResolve();
    ConnPtr conn(PQconnectStartParams(keys.data(), values.data(), 1));
    if (!conn)
        throw cannotResolve();
    // The server's refusal then carries its SQLSTATE beside its text.
    PQsetErrorVerbosity(conn.get(), PQERRORS_VERBOSE);
    const Login login = completeConnection(conn.get());
    if (login == Login::TimedOut)
        throw ora::error(ora::ConnectTimeout);
    if (login == Login::Failed) {
        const QString why = QString::fromUtf8(PQerrorMessage(conn.get()));
        if (refusal)
            *refusal = why;
        // libpq's own check, for a server that asked for a password none was given for.
        if (PQconnectionNeedsPassword(conn.get()))
            throw invalidLogon();
        const QString state = refusalState(why);
        // A wrong password or an unknown login: the server says the same for
        // both. (28000 is a connection the server's rules, pg_hba.conf, do not
        // serve, such as another database: the target is wrong, as below.)
        if (state == QLatin1String("28P01"))
            throw invalidLogon();
        // Starting up, shutting down, in recovery, not accepting connections.
        if (state == QLatin1String("57P03"))
            throw ora::error(ora::StartingUpOrShuttingDown);
        // A login's connection limit, a database's, or the server's max_connections.
        if (state == QLatin1String("53300"))
            throw ora::error(ora::MaximumSessionsExceeded);
        // No CONNECT privilege on the database.
        if (state == QLatin1String("42501"))
            throw ora::error(ora::LogonDenied);
        // A server that trusts the caller (a Unix socket's peer or trust
        // rule) names a login it does not have; with a password it says only
        // that the authentication failed (above). Its SQLSTATE, 28000, is
        // pg_hba.conf's refusal's too: only the text tells them apart and
        // names the login, so a server in another language gives 12154 here.
        static const QRegularExpression noSuchLogin(QStringLiteral("role \"([^\"]*)\" does not exist"));
        if (const QRegularExpressionMatch m = noSuchLogin.match(why); m.hasMatch())
            throw ora::error(ora::UserDoesNotExist, m.captured(1));
        // The server was reached and the link went during the login.
        const QString reason = why.trimmed().section(QLatin1Char('\n'), 0, 0);
        for (const char *lost : {"server closed the connection unexpectedly", "could not receive data from server",
                                 "could not send data to server", "unexpected EOF", "lost synchronization with server"})
            if (why.contains(QLatin1String(lost)))
                throw ora::error(ora::EndOfFileOnChannel, reason);
        if (why.contains(QLatin1String("timeout expired")))
            throw ora::error(ora::ConnectTimeout);
        throw cannotResolve();
    }
    // A statement's failure keeps its whole message (the link's reason).
    PQsetErrorVerbosity(conn.get(), PQERRORS_DEFAULT);
    return conn;
}

static QString field(const PGresult *r, int code)
{
    const char *f = r ? PQresultErrorField(r, code) : nullptr;
    return f ? QString::fromUtf8(f) : QString();
}

DbError serverError(PGconn *conn, const PGresult *result, StatementKind kind)
{
    if (!conn || PQstatus(conn) != CONNECTION_OK)
        return endOfFileOnChannel();
    const QString state = field(result, PG_DIAG_SQLSTATE);
    const QString message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    // The plant's routines raise the plant server's errors by code alone
    // ("ORA-01924"), with the error's subject as the detail: the text is this
    // table's, whichever version of the routines raised it.
    if (state == QLatin1String(kPlantErrorState) && message.startsWith(QLatin1String("ORA-")))
        if (const ora::Code *code = ora::find(message.mid(4, 5).toInt())) {
            const QString subject = field(result, PG_DIAG_MESSAGE_DETAIL);
            const bool aboutSomething = ora::text(*code).contains(QLatin1String("%1"));
            return subject.isEmpty() && !aboutSomething ? ora::error(*code) : ora::error(*code, subject);
        }
    const QString cls = state.left(2);
    if (state == QLatin1String("42P01") || state == QLatin1String("3F000"))
        return ora::error(ora::TableOrViewDoesNotExist);
    // A standby answers every write with 25006, as a read-only transaction does:
    // the server's own report of hot standby tells the two apart.
    if (state == QLatin1String("25006") && QByteArray(PQparameterStatus(conn, "in_hot_standby")) == "on")
        return ora::error(ora::ReadOnlyDatabase);
    // A statement prepared in this session that the server does not know: the
    // connection reached another server session (a pooler in transaction mode).
    if (state == QLatin1String("26000"))
        return ora::sessionChanged(ora::error(ora::EndOfFileOnChannel));
    if (state == QLatin1String("42501") || state == QLatin1String("25006"))
        return kind == StatementKind::Read
            ? ora::error(ora::TableOrViewDoesNotExist)
            : ora::error(ora::InsufficientPrivileges);
    if (state == QLatin1String("42883") && message.startsWith(QLatin1String("operator does not exist"))) {
        // Only the pairs the plant server takes have an operator (server_functions.sql).
        static const QRegularExpression datePlusDate(QStringLiteral("^operator does not exist: timestamp[^+]*[+] timestamp"));
        if (datePlusDate.match(message).hasMatch())
            return ora::error(ora::DatePlusDate);
        return ora::error(ora::InconsistentDatatypes);
    }
    if (state == QLatin1String("22007") && message.contains(QLatin1String("format string")))
        return ora::error(ora::DateFormatNotRecognized);
    if (state == QLatin1String("22008"))
        return ora::error(ora::DateOutOfRange);
    if (state == QLatin1String("42703") || state == QLatin1String("42883")) {
        // 'column "x" does not exist' / 'function f(integer) does not exist'
        QString name = message.section(QLatin1Char('"'), 1, 1);
        if (name.isEmpty())
            name = message.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('('), 0, 0);
        return ora::error(ora::InvalidIdentifier, name.toUpper());
    }
    if (state == QLatin1String("53300"))
        return ora::error(ora::MaximumSessionsExceeded);
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01"))
        return ora::error(ora::ResourceBusy);
    if (state == QLatin1String("57014"))
        return ora::error(ora::UserRequestedCancel);
    if (state == QLatin1String("22012"))
        return ora::error(ora::DivisorIsZero);
    if (state == QLatin1String("22P02"))
        return ora::error(ora::InvalidNumber);
    if (state == QLatin1String("22001") || state == QLatin1String("22003"))
        return ora::error(ora::ValueTooLarge);
    if (state == QLatin1String("23505"))
        return ora::error(ora::UniqueConstraintViolated);
    if (state == QLatin1String("23503"))
        return ora::error(ora::ParentKeyNotFound);
    if (cls == QLatin1String("42"))
        return ora::error(ora::InvalidSqlStatement, message);
    if (cls == QLatin1String("08") || cls == QLatin1String("57"))
        return endOfFileOnChannel();
    if (message.isEmpty())
        return ora::error(ora::InternalError, QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    return ora::error(ora::InternalError, message);
}

ResultPtr run(PGconn *conn, const QString &sql, const std::vector<QVariant> &values, StatementKind kind)
{
    std::vector<QByteArray> texts;
    std::vector<const char *> ptrs;
    texts.reserve(values.size());
    for (const QVariant &v : values)
        texts.push_back(textValue(v));
    for (const QByteArray &t : texts)
        ptrs.push_back(t.isNull() ? nullptr : t.constData());
    const QByteArray text = sql.toUtf8();
    // Without values the simple protocol runs, which also takes several statements.
    ResultPtr r(values.empty()
                    ? PQexec(conn, text.constData())
                    : PQexecParams(conn, text.constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0));
    const ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw serverError(conn, r.get(), kind);
    return r;
}

QString quoteLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

}  // namespace db::postgres
