#pragma once
// Administration of a plant database on a PostgreSQL server, as the
// server's administrator: the catalog behind the password-protected role,
// tables readable only through their gated views, logins, and bulk loading.
// Never used by the module; plantdb, test fixtures and benchmarks use it.
//
// Layout of a plant database:
//   sys_data."SCHEMA.TABLE"   the rows; no login may read this schema
//   "SCHEMA"."TABLE"          a view owned by the administrator that reads the
//                             rows only in a session whose role was enabled
//                             (sys_catalog.require_role raises ORA-00942 otherwise)
//   sys_catalog               role verifiers, role grants, the key that signs the
//                             sessions' marks (open challenge, enabled role), and the
//                             routines the driver calls (role_challenge, set_role,
//                             require_role)
#include "platform/db/postgres/PgUtil.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db::postgres {

// A libpq key=value string for `target` with its database replaced by `dbname`.
QString withDatabase(const QString &target, const QString &dbname);
// The database `target` names (libpq's default when it names none).
QString databaseOf(const QString &target);

using Rows = std::vector<std::vector<QVariant>>;

class PgAdmin {
public:
    // Connects to the database `target` names as its administrator (the login
    // of `target`, else the usual PG environment).
    explicit PgAdmin(const QString &target);

    // Creates an empty database in the cluster of `clusterTarget`; returns its target.
    static QString createDatabase(const QString &clusterTarget, const QString &dbname);
    static void dropDatabase(const QString &clusterTarget, const QString &dbname);

    // The quoted name of a plant table's rows: sys_data."SCHEMA.TABLE".
    static QString storedTableName(const QString &schema, const QString &table);
    // The quoted name of the view the logins read: "SCHEMA"."TABLE".
    static QString viewName(const QString &schema, const QString &table);

    void exec(const QString &sql, const std::vector<QVariant> &values = {});
    Rows select(const QString &sql, const std::vector<QVariant> &values = {});
    void begin();
    void commit();
    void rollback();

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
    void grantRole(const QString &role, const QString &user);
    // Lets `user` connect to this database (and, through the database's
    // same-named role, past the cluster's pg_hba.conf); no other right.
    void allowLogin(const QString &user);
    // Sessions a new login may hold at once, unless told otherwise: one login
    // cannot take every connection of the server.
    static constexpr int kDefaultConnectionLimit = 30;
    // A login (server role, SCRAM password, connection limit); an existing one
    // gets the new password and, when one is given, the new limit, nothing else.
    void addUser(const QString &user, const QString &password, std::optional<int> connectionLimit = std::nullopt);
    void setConnectionLimit(const QString &user, int limit);
    void setPassword(const QString &user, const QString &password);

    // Bulk load: rows encoded one by one into a buffer, then sent with one COPY.
    static void encodeCopyRow(const std::vector<QVariant> &values, QByteArray &buffer);
    void copy(const QString &quotedTable, const QStringList &columns, const QByteArray &rows);

    PGconn *handle() const { return m_conn.get(); }

private:
    ResultPtr runUnlogged(const QString &sql, const std::vector<QVariant> &values = {});
    QString scramVerifier(const QString &user, const QString &password);
    ConnPtr m_conn;
};

}  // namespace db::postgres
