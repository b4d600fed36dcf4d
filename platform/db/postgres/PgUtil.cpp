#include "platform/db/postgres/PgUtil.h"

#include "platform/text/TextRules.h"

#include <QDateTime>
#include <QRegularExpression>

namespace db::postgres {

DbError invalidLogon() { return DbError(ora::InvalidLogon, QStringLiteral("invalid username/password; logon denied")); }

DbError cannotResolve()
{
    return DbError(ora::CannotResolveConnectIdentifier,
                   QStringLiteral("TNS:could not resolve the connect identifier specified"));
}

DbError notConnected() { return DbError(ora::NotConnected, QStringLiteral("not connected to ORACLE")); }

DbError endOfFileOnChannel()
{
    return DbError(ora::EndOfFileOnChannel, QStringLiteral("end-of-file on communication channel"));
}

QByteArray textValue(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QByteArray();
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
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    case QMetaType::QByteArray:
        return "\\x" + v.toByteArray().toHex();
    default: {
        // The empty string is NULL on the plant server.
        const QByteArray text = v.toString().toUtf8();
        return text.isEmpty() ? QByteArray() : text;
    }
    }
}

ConnPtr connectTo(const QString &target, const QString &user, const QString &password)
{
    const QByteArray dbname = target.trimmed().toUtf8();
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    std::vector<const char *> keys{"dbname", "connect_timeout", "client_encoding", "application_name"};
    std::vector<const char *> values{dbname.constData(), "10", "UTF8", "r211"};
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
    ConnPtr conn(PQconnectdbParams(keys.data(), values.data(), 1));
    if (!conn)
        throw cannotResolve();
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        const QString why = QString::fromUtf8(PQerrorMessage(conn.get()));
        // The server says the same for an unknown login and a wrong password.
        if (why.contains(QLatin1String("password authentication failed"))
            || why.contains(QLatin1String("no password supplied"))
            || why.contains(QLatin1String("authentication failed")))
            throw invalidLogon();
        if (why.contains(QLatin1String("the database system is starting up"))
            || why.contains(QLatin1String("the database system is shutting down"))
            || why.contains(QLatin1String("the database system is in recovery mode"))
            || why.contains(QLatin1String("the database system is not yet accepting connections"))
            || why.contains(QLatin1String("the database system is not accepting connections")))
            throw DbError(ora::StartingUpOrShuttingDown, QStringLiteral("ORACLE initialization or shutdown in progress"));
        if (why.contains(QLatin1String("permission denied for database")))
            throw DbError(ora::LogonDenied, QStringLiteral("user lacks CREATE SESSION privilege; logon denied"));
        throw cannotResolve();
    }
    return conn;
}

QString sessionChangedText()
{
    return QStringLiteral("the connection's statements reached another server session (a connection pooler in"
                          " transaction mode?); the plant server's sessions keep their role, so a pooler must give"
                          " each connection a server session of its own (session pooling)");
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
    // The server's own routines raise the plant server's errors as they are.
    if (state == QLatin1String("OR000") && message.startsWith(QLatin1String("ORA-"))) {
        const qsizetype colon = message.indexOf(QLatin1Char(':'));
        return DbError(message.mid(4, colon - 4).toInt(), message.mid(colon + 1).trimmed());
    }
    const QString cls = state.left(2);
    if (state == QLatin1String("42P01") || state == QLatin1String("3F000"))
        return DbError(ora::TableOrViewDoesNotExist, QStringLiteral("table or view does not exist"));
    // A standby answers every write with 25006, as a read-only transaction does:
    // the server's own report of hot standby tells the two apart.
    if (state == QLatin1String("25006") && QByteArray(PQparameterStatus(conn, "in_hot_standby")) == "on")
        return DbError(ora::ReadOnlyDatabase, QStringLiteral("database or pluggable database open for read-only access"));
    // A statement prepared in this session that the server does not know: the
    // connection reached another server session (a pooler in transaction mode).
    if (state == QLatin1String("26000"))
        return DbError(ora::EndOfFileOnChannel, sessionChangedText());
    if (state == QLatin1String("42501") || state == QLatin1String("25006"))
        return kind == StatementKind::Read
            ? DbError(ora::TableOrViewDoesNotExist, QStringLiteral("table or view does not exist"))
            : DbError(ora::InsufficientPrivileges, QStringLiteral("insufficient privileges"));
    if (state == QLatin1String("42883") && message.startsWith(QLatin1String("operator does not exist"))) {
        // Only the pairs the plant server takes have an operator (PgServerFunctions).
        static const QRegularExpression datePlusDate(QStringLiteral("^operator does not exist: timestamp[^+]*[+] timestamp"));
        if (datePlusDate.match(message).hasMatch())
            return DbError(ora::DatePlusDate, QStringLiteral("date + date not allowed"));
        return DbError(ora::InconsistentDatatypes, QStringLiteral("inconsistent datatypes"));
    }
    if (state == QLatin1String("22007") && message.contains(QLatin1String("format string")))
        return DbError(ora::DateFormatNotRecognized, QStringLiteral("date format not recognized"));
    if (state == QLatin1String("22008"))
        return DbError(ora::DateOutOfRange, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
    if (state == QLatin1String("42703") || state == QLatin1String("42883")) {
        // 'column "x" does not exist' / 'function f(integer) does not exist'
        QString name = message.section(QLatin1Char('"'), 1, 1);
        if (name.isEmpty())
            name = message.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('('), 0, 0);
        return DbError(ora::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(name.toUpper()));
    }
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01"))
        return DbError(ora::ResourceBusy,
                       QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired"));
    if (state == QLatin1String("57014"))
        return DbError(ora::UserRequestedCancel, QStringLiteral("user requested cancel of current operation"));
    if (state == QLatin1String("22012"))
        return DbError(ora::DivisorIsZero, QStringLiteral("divisor is equal to zero"));
    if (state == QLatin1String("22P02"))
        return DbError(ora::InvalidNumber, QStringLiteral("invalid number"));
    if (state == QLatin1String("22001") || state == QLatin1String("22003"))
        return DbError(ora::ValueTooLarge, QStringLiteral("value larger than specified precision allowed for this column"));
    if (state == QLatin1String("23505"))
        return DbError(ora::UniqueConstraintViolated, QStringLiteral("unique constraint violated"));
    if (state == QLatin1String("23503"))
        return DbError(ora::ParentKeyNotFound, QStringLiteral("integrity constraint violated - parent key not found"));
    if (cls == QLatin1String("42"))
        return DbError(ora::InvalidSqlStatement, QStringLiteral("invalid SQL statement (%1)").arg(message));
    if (cls == QLatin1String("08") || cls == QLatin1String("57"))
        return endOfFileOnChannel();
    if (message.isEmpty())
        return DbError(ora::InternalError, QStringLiteral("internal error code, arguments: [%1]")
                                .arg(QString::fromUtf8(PQerrorMessage(conn)).trimmed()));
    return DbError(ora::InternalError, QStringLiteral("internal error code, arguments: [%1]").arg(message));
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

QString quoteIdent(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString quoteLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

}  // namespace db::postgres
