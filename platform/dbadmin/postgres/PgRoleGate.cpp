// The role gate's part of PgAdmin: the catalog that holds the password
// roles and signs the sessions' marks (sql/role_gate.sql, with the server
// functions), the gated views, the roles' verifiers and grants, and the
// statements that carry a verifier, which no server log may keep.
#include "platform/dbadmin/postgres/PgAdmin.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"
#include "platform/dbadmin/postgres/RoleVerifier.h"
#include "platform/dbadmin/postgres/PgServerSql.h"

namespace db::postgres {

namespace {

// The role gate's SQL (sql/role_gate.sql) with the values its psql variables
// stand for: the SQLSTATE, the messages and the details that serverError()
// and the driver read back.
QString catalogSql()
{
    const std::pair<const char *, QString> values[] = {
        {"plant_error_state", QString::fromLatin1(kPlantErrorState)},
        // format() takes the role's name at %s.
        {"role_not_granted", ora::error(ora::RoleNotGranted, QStringLiteral("%s")).message()},
        {"role_password_refused", ora::error(ora::MissingOrInvalidRolePassword).message()},
        {"table_does_not_exist", ora::error(ora::TableOrViewDoesNotExist).message()},
        {"no_challenge_open", QString::fromLatin1(kNoChallengeOpenDetail)},
        {"no_role_enabled", QString::fromLatin1(kNoRoleEnabledDetail)},
    };
    QString sql = QString::fromUtf8(serverSqlFile(QStringLiteral("role_gate.sql")));
    for (const auto &[name, value] : values)
        sql.replace(QStringLiteral(":'%1'").arg(QLatin1String(name)), quoteLiteral(value));
    return sql;
}

}  // namespace

void PgAdmin::installCatalog()
{
    begin();
    try {
        exec(catalogSql());
        exec(QString::fromUtf8(serverFunctionsSql()));
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void PgAdmin::createGatedView(const QString &schema, const QString &table, const QStringList &columns,
                              const QString &role)
{
    QStringList cols;
    for (const QString &c : columns)
        cols << quoteIdentifier(c.toUpper());
    const QString view = viewName(schema, table);
    exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(quoteIdentifier(schema.toUpper())));
    // The gate is the view's whole condition and reads no column: the planner
    // makes it a one-time filter that runs before any row is read, whatever
    // the caller's statement adds. Not a security barrier: PostgreSQL never
    // flattens one into the statement, so no join could reach a plant table
    // by index through it (the report took 110 s instead of 1.4 s).
    exec(QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3 WHERE (SELECT sys_catalog.require_role(%4))")
             .arg(view, cols.join(QStringLiteral(", ")), storedTableName(schema, table), quoteLiteral(role)));
    exec(QStringLiteral("INSERT INTO sys_catalog.gated_views VALUES ($1, $2, $3)"),
         {schema.toUpper(), table.toUpper(), role});
    for (const auto &row : select(QStringLiteral("SELECT grantee FROM sys_catalog.role_grants WHERE role = $1"), {role})) {
        const QString user = quoteIdentifier(row[0].toString());
        exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(quoteIdentifier(schema.toUpper()), user));
        exec(QStringLiteral("GRANT SELECT ON %1 TO %2").arg(view, user));
    }
}

// A statement that carries a verifier runs with the server's statement
// logging off for its transaction (an administrator's right), so no log of
// the server keeps it, however the server's logging is set: neither the
// statement log, nor the slow-statement log, nor the statement of an error.
// Nor does pg_stat_statements, where it is loaded: it keeps the text of a
// utility statement (CREATE/ALTER ROLE ... PASSWORD) as sent. Where it is not
// loaded, the setting is a placeholder that changes nothing.
ResultPtr PgAdmin::runUnlogged(const QString &sql, const std::vector<QVariant> &values)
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

void PgAdmin::createRole(const QString &role, const QString &password)
{
    runUnlogged(QStringLiteral("INSERT INTO sys_catalog.roles (name, verifier) VALUES ($1, $2)"), {role, roleVerifier(password)});
}

void PgAdmin::setRolePassword(const QString &role, const QString &password)
{
    const ResultPtr r = runUnlogged(QStringLiteral("UPDATE sys_catalog.roles SET verifier = $1 WHERE name = $2"),
                                    {roleVerifier(password), role});
    if (QByteArray(PQcmdTuples(r.get())) == "0")
        throw ora::error(ora::RoleDoesNotExist, role);
}

void PgAdmin::grantRole(const QString &role, const QString &user)
{
    exec(QStringLiteral("INSERT INTO sys_catalog.role_grants VALUES ($1, $2) ON CONFLICT DO NOTHING"), {role, user});
    allowLogin(user);
    const QString grantee = quoteIdentifier(user);
    for (const auto &row : select(QStringLiteral("SELECT schema_name, view_name FROM sys_catalog.gated_views WHERE role = $1"), {role})) {
        exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(quoteIdentifier(row[0].toString()), grantee));
        exec(QStringLiteral("GRANT SELECT ON %1 TO %2").arg(viewName(row[0].toString(), row[1].toString()), grantee));
    }
}

}  // namespace db::postgres
