#pragma once
// The administrator's connection to a PostgreSQL plant server: statements,
// transactions, databases of the cluster and the names of a plant's layout.
// The administrator's jobs each have their own unit over it: PgLogins,
// PgRoleGate (the catalog and its gate), PgSessionSettings, PgCopy.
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
#include <QVariant>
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

    void exec(const QString &sql, const std::vector<QVariant> &values = {});
    Rows select(const QString &sql, const std::vector<QVariant> &values = {});
    // Runs a statement that carries a password's verifier with the server's
    // statement logging off (see the .cpp); in its own transaction unless one is open.
    ResultPtr execUnlogged(const QString &sql, const std::vector<QVariant> &values = {});
    void begin();
    void commit();
    void rollback();

    PGconn *handle() const { return m_conn.get(); }

private:
    ConnPtr m_conn;
};

}  // namespace db::postgres
