#include "platform/dbadmin/postgres/PgAdmin.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/QuotedName.h"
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
            QStringLiteral("(?:role \"([^\"]*)\" does not exist"
                           "|no pg_hba\\.conf entry for host \"[^\"]*\", user \"([^\"]*)\")"));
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

// A statement that carries a verifier runs with the server's statement
// logging off for its transaction (an administrator's right), so no log of
// the server keeps it, however the server's logging is set: neither the
// statement log, nor the slow-statement log, nor the statement of an error.
// Nor does pg_stat_statements, where it is loaded: it keeps the text of a
// utility statement (CREATE/ALTER ROLE ... PASSWORD) as sent. Where it is not
// loaded, the setting is a placeholder that changes nothing.
ResultPtr PgAdmin::execUnlogged(const QString &sql, const std::vector<QVariant> &values)
{
    const bool ownTransaction = PQtransactionStatus(m_conn.get()) == PQTRANS_IDLE;
    if (ownTransaction)
        begin();
    try {
        exec(QStringLiteral("SET LOCAL log_statement = 'none'; SET LOCAL log_min_duration_statement = -1;"
                            " SET LOCAL log_min_error_statement = 'panic'; SET LOCAL log_parameter_max_length = 0;"
                            " SET LOCAL log_parameter_max_length_on_error = 0; SET LOCAL log_duration = off;"
                            " SET LOCAL pg_stat_statements.track_utility = off"));
        ResultPtr r = run(m_conn.get(), sql, values, StatementKind::Write);
        if (ownTransaction)
            commit();
        return r;
    } catch (...) {
        if (ownTransaction)
            rollback();
        throw;
    }
}

}  // namespace db::postgres
