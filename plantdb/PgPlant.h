#pragma once
// The plant database on a PostgreSQL server: the same tables, role, routines
// and logins as the SQLite file, enforced by the server (see
// platform/db/postgres/README.md). Administration runs as the server's
// administrator through PgAdmin.
#include "plantdb/DemoData.h"

#include <QString>

namespace db::postgres { class PgAdmin; }

namespace plantdb {

struct Table;

// The tables (rows in sys_data, gated views under the plant schemas) with their
// keys, foreign keys and indexes; `constraints` false leaves keys, foreign keys
// and indexes to finishPgSchema (a bulk load runs faster without them).
void createPgSchema(db::postgres::PgAdmin &admin, bool constraints = true);
void finishPgSchema(db::postgres::PgAdmin &admin);

// The role with its password and the package routines.
void installPgServerObjects(db::postgres::PgAdmin &admin, const QString &rolePassword);
// The package routines alone (sql/plant_routines.sql), in the caller's transaction; again on an upgrade.
void definePgPlantRoutines(db::postgres::PgAdmin &admin);
// A login with the role granted.
void addPgPlantUser(db::postgres::PgAdmin &admin, const QString &user, const QString &password);
void grantPgCompany(db::postgres::PgAdmin &admin, const QString &user, qint64 company);
void analyzePg(db::postgres::PgAdmin &admin);
// Takes the plant columns' statistics away, so that the planner's estimates
// tell a login nothing of the values, and has the module's sessions plan
// without them (see the .cpp).
void hardenPgEstimates(db::postgres::PgAdmin &admin);

// Deterministic demo data, the same rows as on SQLite, loaded in bulk;
// the schema must have been created without constraints.
RowCounts generatePgDemo(db::postgres::PgAdmin &admin, const DemoOptions &options);

// Inserts one row into a plant table (tests, scripts): values bound, never in the text.
void insertPgRow(db::postgres::PgAdmin &admin, const Table &table, const QStringList &columns,
                 const std::vector<QVariant> &values);

}  // namespace plantdb
