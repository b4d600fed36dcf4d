#include "platform/dbadmin/postgres/PgRoleGate.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgLogins.h"
#include "platform/dbadmin/postgres/PgServerSql.h"
#include "platform/dbadmin/postgres/RoleVerifier.h"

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

bool PgRoleGate::catalogPresent()
{
    return !m_admin.select(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = 'sys_catalog'")).empty();
}

void PgRoleGate::installCatalog()
{
    m_admin.begin();
    try {
        m_admin.exec(catalogSql());
        m_admin.exec(QString::fromUtf8(serverFunctionsSql()));
        m_admin.commit();
    } catch (...) {
        m_admin.rollback();
        throw;
    }
}

void PgRoleGate::createGatedView(const QString &schema, const QString &table, const QStringList &columns,
                              const QString &role)
{
    QStringList cols;
    for (const QString &c : columns)
        cols << quoteIdentifier(c.toUpper());
    const QString view = PgAdmin::viewName(schema, table);
    m_admin.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(quoteIdentifier(schema.toUpper())));
    // The gate is the view's whole condition and reads no column: the planner
    // makes it a one-time filter that runs before any row is read, whatever
    // the caller's statement adds. Not a security barrier: PostgreSQL never
    // flattens one into the statement, so no join could reach a plant table
    // by index through it (the report took 110 s instead of 1.4 s).
    m_admin.exec(QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3 WHERE (SELECT sys_catalog.require_role(%4))")
             .arg(view, cols.join(QStringLiteral(", ")), PgAdmin::storedTableName(schema, table), quoteLiteral(role)));
    m_admin.exec(QStringLiteral("INSERT INTO sys_catalog.gated_views VALUES ($1, $2, $3)"),
         {schema.toUpper(), table.toUpper(), role});
    for (const auto &row : m_admin.select(QStringLiteral("SELECT grantee FROM sys_catalog.role_grants WHERE role = $1"), {role})) {
        const QString user = quoteIdentifier(row[0].toString());
        m_admin.exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(quoteIdentifier(schema.toUpper()), user));
        m_admin.exec(QStringLiteral("GRANT SELECT ON %1 TO %2").arg(view, user));
    }
}

void PgRoleGate::createRole(const QString &role, const QString &password)
{
    m_admin.execUnlogged(QStringLiteral("INSERT INTO sys_catalog.roles (name, verifier) VALUES ($1, $2)"), {role, roleVerifier(password)});
}

void PgRoleGate::setRolePassword(const QString &role, const QString &password)
{
    const ResultPtr r = m_admin.execUnlogged(QStringLiteral("UPDATE sys_catalog.roles SET verifier = $1 WHERE name = $2"),
                                    {roleVerifier(password), role});
    if (QByteArray(PQcmdTuples(r.get())) == "0")
        throw ora::error(ora::RoleDoesNotExist, role);
}

void PgRoleGate::grantRole(const QString &role, const QString &user)
{
    m_admin.exec(QStringLiteral("INSERT INTO sys_catalog.role_grants VALUES ($1, $2) ON CONFLICT DO NOTHING"), {role, user});
    PgLogins(m_admin).allowLogin(user);
    const QString grantee = quoteIdentifier(user);
    for (const auto &row : m_admin.select(QStringLiteral("SELECT schema_name, view_name FROM sys_catalog.gated_views WHERE role = $1"), {role})) {
        m_admin.exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(quoteIdentifier(row[0].toString()), grantee));
        m_admin.exec(QStringLiteral("GRANT SELECT ON %1 TO %2").arg(PgAdmin::viewName(row[0].toString(), row[1].toString()), grantee));
    }
}

}  // namespace db::postgres
