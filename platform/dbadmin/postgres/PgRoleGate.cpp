/*
 * Keeps the role gate by calling sys_catalog routines, with names and verifiers passed as bound
 * values. Passwords go through roleVerifier() first, so the SQL carries a verifier, and those
 * calls use execUnlogged.
 */
#include "platform/dbadmin/postgres/PgRoleGate.h"

#include "platform/db/ServerErrors.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgLogins.h"
#include "platform/dbadmin/postgres/RoleVerifier.h"

namespace db::postgres {

void PgRoleGate::createGatedView(const QString &schema, const QString &table, const QString &role)
{
    // Schema and table are upper-cased, the role is passed as given.
    m_admin.exec(QStringLiteral("SELECT sys_catalog.create_gated_view($1, $2, $3)"),
                 {schema.toUpper(), table.toUpper(), role});
}

void PgRoleGate::createRole(const QString &role, const QString &password)
{
    m_admin.execUnlogged(QStringLiteral("SELECT sys_catalog.create_role($1, $2)"), {role, roleVerifier(password)});
}

void PgRoleGate::setRolePassword(const QString &role, const QString &password)
{
    const ResultPtr r =
        m_admin.execUnlogged(QStringLiteral("SELECT sys_catalog.set_role_verifier($1, $2)"), {role, roleVerifier(password)});
    // The routine's boolean arrives as text: "t" means the verifier was replaced, anything else is
    // reported as a missing role.
    if (QByteArray(PQgetvalue(r.get(), 0, 0)) != "t")
        throw ora::error(ora::RoleDoesNotExist, role);
}

void PgRoleGate::grantRole(const QString &role, const QString &user)
{
    m_admin.exec(QStringLiteral("SELECT sys_catalog.grant_gated_role($1, $2)"), {role, user});
    // Runs after the grant, so a grant that throws opens no database access.
    PgLogins(m_admin).allowLogin(user);
}

}  // namespace db::postgres
