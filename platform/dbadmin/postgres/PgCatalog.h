#pragma once
// The catalog of a PostgreSQL plant database (schema sys_catalog): the gate,
// the planner settings of the module's sessions, the hardening revokes, the
// database's limits, the value texts and the server functions, each a script
// in sql/ beside this file, and the version they make. A database of an
// earlier version is brought up to this one as an extension is: the upgrade
// scripts from its version to the next (sql/upgrade/N--M.sql), then every
// script again (each creates what is missing and replaces every routine).
#include "platform/dbadmin/CatalogVersion.h"

#include <QString>

namespace db::postgres {

class PgAdmin;

class PgCatalog {
public:
    // The version these scripts make (catalog_version.sql writes it).
    static constexpr int kVersion = admin::kCatalogVersion;

    explicit PgCatalog(PgAdmin &admin) : m_admin(admin) {}

    // True when the database holds a catalog.
    bool present();
    // The catalog's version: 0 without a catalog, 1 for one made before
    // versions were recorded.
    int version();
    // The catalog of a fresh database, in the caller's transaction.
    void install();
    // In the caller's transaction: brings the catalog from its version up to
    // kVersion and returns the version it found; does nothing when it is
    // current. Throws std::runtime_error for a database without a catalog or
    // with a newer one (admin::newerCatalog).
    int upgrade();

private:
    void applyScripts();
    PgAdmin &m_admin;
};

}  // namespace db::postgres
