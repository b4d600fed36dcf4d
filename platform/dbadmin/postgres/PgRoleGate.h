#pragma once
// The role gate on a PostgreSQL plant server, as its administrator installs
// it: the catalog that holds the password roles and signs the sessions'
// marks (sql/ beside this file), the gated views, the roles' verifiers and
// their grants.
#include <QString>
#include <QStringList>

namespace db::postgres {

class PgAdmin;

class PgRoleGate {
public:
    explicit PgRoleGate(PgAdmin &admin) : m_admin(admin) {}

    // True when the database holds the catalog (installCatalog ran).
    bool catalogPresent();
    // Extensions (pgcrypto for the role hashes, orafce for the plant server's
    // functions) and the catalog. Run once on a fresh database.
    void installCatalog();

    // The view "SCHEMA"."TABLE" over the rows, readable by the logins granted
    // `role` once they enabled it.
    void createGatedView(const QString &schema, const QString &table, const QStringList &columns,
                         const QString &role);

    void createRole(const QString &role, const QString &password);
    void setRolePassword(const QString &role, const QString &password);
    // Grants the role and lets the login connect (PgLogins::allowLogin).
    void grantRole(const QString &role, const QString &user);

private:
    PgAdmin &m_admin;
};

}  // namespace db::postgres
