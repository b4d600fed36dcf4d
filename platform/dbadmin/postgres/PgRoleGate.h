#pragma once
// The role gate on a PostgreSQL plant server, as its administrator keeps it:
// the gated views, the roles' verifiers and their grants, through the
// catalog's routines (sql/gate.sql; the catalog itself is PgCatalog's).
#include <QString>

namespace db::postgres {

class PgAdmin;

class PgRoleGate {
public:
    explicit PgRoleGate(PgAdmin &admin) : m_admin(admin) {}

    // The view "SCHEMA"."TABLE" over every column of the rows, readable by
    // the logins granted `role` once they enabled it.
    void createGatedView(const QString &schema, const QString &table, const QString &role);

    void createRole(const QString &role, const QString &password);
    void setRolePassword(const QString &role, const QString &password);
    // Grants the role and lets the login connect (PgLogins::allowLogin).
    void grantRole(const QString &role, const QString &user);

private:
    PgAdmin &m_admin;
};

}  // namespace db::postgres
