#include "platform/dbadmin/postgres/PgAdmin.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"
#include "platform/db/postgres/PgLinkSettings.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace db::postgres {

static std::vector<std::pair<QString, QString>> parseTarget(const QString &target)
{
    char *err = nullptr;
    PQconninfoOption *opts = PQconninfoParse(linkTarget(target).libpq.constData(), &err);
    if (!opts) {
        PQfreemem(err);
        throw cannotResolve();
    }
    std::vector<std::pair<QString, QString>> out;
    for (PQconninfoOption *o = opts; o->keyword; ++o)
        if (o->val && *o->val)
            out.emplace_back(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
    PQconninfoFree(opts);
    return out;
}

QString withDatabase(const QString &target, const QString &dbname)
{
    QStringList parts;
    auto quote = [](QString v) {
        v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        return QLatin1Char('\'') + v + QLatin1Char('\'');
    };
    for (const auto &[key, value] : parseTarget(target))
        if (key != QLatin1String("dbname"))
            parts << key + QLatin1Char('=') + quote(value);
    parts << QStringLiteral("dbname=") + quote(dbname);
    return parts.join(QLatin1Char(' '));
}

QString databaseOf(const QString &target)
{
    for (const auto &[key, value] : parseTarget(target))
        if (key == QLatin1String("dbname"))
            return value;
    return {};
}

namespace {
// The administrator's connection. A target that names no user logs in with
// the system user's name; when the server refuses that name (no login of it,
// or no rule that admits it here), the refusal says so, not that the server
// cannot be reached.
ConnPtr adminConnection(const QString &target)
{
    QString refusal;
    try {
        return connectTo(target, {}, {}, &refusal);
    } catch (const DbError &) {
        const auto keys = parseTarget(target);
        const bool namesUser =
            std::any_of(keys.begin(), keys.end(), [](const auto &kv) { return kv.first == QLatin1String("user"); });
        static const QRegularExpression refusedName(
            QStringLiteral("(?:role \"([^\"]*)\" does not exist|no pg_hba\\.conf entry for host \"[^\"]*\", user \"([^\"]*)\")"));
        const QRegularExpressionMatch m = refusedName.match(refusal);
        if (namesUser || !m.hasMatch())
            throw;
        const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        throw ora::withMoreText(ora::error(ora::UserDoesNotExist, name),
                                QStringLiteral(" as a login of the server: the target names no user, so the system"
                                               " user's name was tried (name the server's administrator, user=...)"));
    }
}
}  // namespace

PgAdmin::PgAdmin(const QString &target) : m_conn(adminConnection(target))
{
    run(m_conn.get(), QStringLiteral("SET client_min_messages = warning"));
}

QString PgAdmin::createDatabase(const QString &clusterTarget, const QString &dbname)
{
    PgAdmin admin(clusterTarget);
    admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(quoteIdentifier(dbname)));
    admin.exec(QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(quoteIdentifier(dbname)));
    return withDatabase(clusterTarget, dbname);
}

void PgAdmin::dropDatabase(const QString &clusterTarget, const QString &dbname)
{
    PgAdmin admin(clusterTarget);
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoteIdentifier(dbname)));
    admin.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(quoteIdentifier(dbname)));
}

QString PgAdmin::storedTableName(const QString &schema, const QString &table)
{
    return QStringLiteral("sys_data.") + quoteIdentifier(schema.toUpper() + QLatin1Char('.') + table.toUpper());
}

QString PgAdmin::viewName(const QString &schema, const QString &table)
{
    return quoteIdentifier(schema.toUpper()) + QLatin1Char('.') + quoteIdentifier(table.toUpper());
}

void PgAdmin::exec(const QString &sql, const std::vector<QVariant> &values) { run(m_conn.get(), sql, values); }

Rows PgAdmin::select(const QString &sql, const std::vector<QVariant> &values)
{
    ResultPtr r = run(m_conn.get(), sql, values, StatementKind::Read);
    Rows rows;
    const int n = PQntuples(r.get()), cols = PQnfields(r.get());
    for (int i = 0; i < n; ++i) {
        std::vector<QVariant> row;
        for (int c = 0; c < cols; ++c)
            row.push_back(PQgetisnull(r.get(), i, c) ? QVariant()
                                                      : QVariant(QString::fromUtf8(PQgetvalue(r.get(), i, c))));
        rows.push_back(std::move(row));
    }
    return rows;
}

void PgAdmin::begin() { exec(QStringLiteral("BEGIN")); }
void PgAdmin::commit() { exec(QStringLiteral("COMMIT")); }
void PgAdmin::rollback() { exec(QStringLiteral("ROLLBACK")); }

bool PgAdmin::catalogPresent()
{
    return !select(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = 'sys_catalog'")).empty();
}

void PgAdmin::allowLogin(const QString &user)
{
    // A plant's clusters let a login in only to a database whose same-named
    // role it is a member of (pg_hba.conf "samerole"): that role holds no right.
    const QString database = QString::fromUtf8(PQdb(m_conn.get()));
    if (select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"), {database}).empty())
        exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(quoteIdentifier(database)));
    exec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(quoteIdentifier(database), quoteIdentifier(user)));
    exec(QStringLiteral("GRANT %1 TO %2").arg(quoteIdentifier(database), quoteIdentifier(user)));
}

QString PgAdmin::scramVerifier(const QString &user, const QString &password)
{
    char *v = PQencryptPasswordConn(m_conn.get(), password.toUtf8().constData(), user.toUtf8().constData(),
                                    "scram-sha-256");
    if (!v)
        throw ora::error(ora::InternalError, QStringLiteral("cannot hash the password"));
    const QString out = QString::fromUtf8(v);
    PQfreemem(v);
    return out;
}

void PgAdmin::addUser(const QString &user, const QString &password, std::optional<int> connectionLimit)
{
    // Only the salted verifier travels to the server, never the password.
    const QString verifier = quoteLiteral(scramVerifier(user, password));
    const bool exists = !select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"), {user}).empty();
    // An existing login keeps everything but its password (and, when asked,
    // its connection limit): what a DBA set on it stays.
    if (exists)
        runUnlogged(QStringLiteral("ALTER ROLE %1 PASSWORD %2").arg(quoteIdentifier(user), verifier));
    else
        runUnlogged(QStringLiteral("CREATE ROLE %1 LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOINHERIT"
                                   " CONNECTION LIMIT %2 PASSWORD %3")
                        .arg(quoteIdentifier(user))
                        .arg(connectionLimit.value_or(kDefaultConnectionLimit))
                        .arg(verifier));
    if (exists && connectionLimit)
        setConnectionLimit(user, *connectionLimit);
}

void PgAdmin::setConnectionLimit(const QString &user, int limit)
{
    exec(QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT %2").arg(quoteIdentifier(user)).arg(limit));
}

void PgAdmin::setPassword(const QString &user, const QString &password)
{
    if (select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1 AND rolcanlogin"), {user}).empty())
        throw invalidLogon();
    runUnlogged(QStringLiteral("ALTER ROLE %1 PASSWORD %2").arg(quoteIdentifier(user), quoteLiteral(scramVerifier(user, password))));
}

// ---- COPY ----------------------------------------------------------------

void PgAdmin::encodeCopyRow(const std::vector<QVariant> &values, QByteArray &buffer)
{
    bool first = true;
    for (const QVariant &v : values) {
        if (!first)
            buffer += '\t';
        first = false;
        const QByteArray t = textValue(v);
        if (t.isNull()) {
            buffer += "\\N";
            continue;
        }
        for (char c : t) {
            switch (c) {
            case '\\': buffer += "\\\\"; break;
            case '\t': buffer += "\\t"; break;
            case '\n': buffer += "\\n"; break;
            case '\r': buffer += "\\r"; break;
            default: buffer += c;
            }
        }
    }
    buffer += '\n';
}

void PgAdmin::copy(const QString &quotedTable, const QStringList &columns, const QByteArray &rows)
{
    QStringList cols;
    for (const QString &c : columns)
        cols << quoteIdentifier(c.toUpper());
    const QByteArray sql =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(quotedTable, cols.join(QStringLiteral(", "))).toUtf8();
    PGconn *c = m_conn.get();
    ResultPtr r(PQexec(c, sql.constData()));
    if (PQresultStatus(r.get()) != PGRES_COPY_IN)
        throw serverError(c, r.get(), StatementKind::Write);
    const bool sent = PQputCopyData(c, rows.constData(), int(rows.size())) == 1;
    PQputCopyEnd(c, sent ? nullptr : "send failed");
    std::optional<DbError> failure;
    while (PGresult *res = PQgetResult(c)) {
        if (PQresultStatus(res) != PGRES_COMMAND_OK && !failure)
            failure = serverError(c, res, StatementKind::Write);
        PQclear(res);
    }
    if (failure)
        throw *failure;
    if (!sent)
        throw endOfFileOnChannel();
}

}  // namespace db::postgres
