#include "platform/dbadmin/postgres/PgCatalog.h"

#include "platform/db/postgres/PgUtil.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgServerSql.h"

#include <stdexcept>

namespace db::postgres {

namespace {

// The catalog's scripts in the order they run, on a fresh database and again
// on every upgrade.
const char *const kScripts[] = {
    "gate.sql",         "planner_settings.sql", "hardening.sql",    "database_limits.sql",
    "value_text.sql",   "server_functions.sql", "catalog_version.sql",
};

// Runs a whole script; one that holds only comments runs nothing.
void runScript(PGconn *conn, const QByteArray &sql)
{
    ResultPtr r(PQexec(conn, sql.constData()));
    const ExecStatusType st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        throw serverError(conn, r.get(), StatementKind::Write);
}

}  // namespace

bool PgCatalog::present()
{
    return !m_admin.select(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = 'sys_catalog'")).empty();
}

int PgCatalog::version()
{
    if (!present())
        return 0;
    if (m_admin.select(QStringLiteral("SELECT to_regclass('sys_catalog.catalog_version')"))[0][0].isNull())
        return 1;
    const Rows rows = m_admin.select(QStringLiteral("SELECT version FROM sys_catalog.catalog_version"));
    return rows.empty() ? 1 : rows[0][0].toInt();
}

void PgCatalog::applyScripts()
{
    for (const char *name : kScripts)
        runScript(m_admin.handle(), serverSqlFile(QString::fromLatin1(name)));
}

void PgCatalog::install() { applyScripts(); }

int PgCatalog::upgrade()
{
    if (!present())
        throw std::runtime_error("the database holds no plant database (run plantdb create first)");
    // One upgrade at a time, the version read under the lock; sessions that
    // read the plant go on meanwhile.
    m_admin.exec(QStringLiteral("LOCK TABLE sys_catalog.roles IN SHARE ROW EXCLUSIVE MODE"));
    const int found = version();
    if (found > kVersion)
        throw admin::newerCatalog(found);
    if (found == kVersion)
        return found;
    for (int from = found; from < kVersion; ++from)
        runScript(m_admin.handle(), serverSqlFile(QStringLiteral("upgrade/%1--%2.sql").arg(from).arg(from + 1)));
    applyScripts();
    return found;
}

}  // namespace db::postgres
