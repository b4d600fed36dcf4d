/*
 * Upgrades a plant database held in a SQLite file or on a PostgreSQL server. Both paths read the
 * version found, define the routines again only when it is older than kCatalogVersion, and commit;
 * an exception on the way rolls back and goes on to the caller.
 */
#include "plantdb/PlantUpgrade.h"

#include "plantdb/PgPlant.h"
#include "plantdb/ServerObjects.h"
#include "platform/dbadmin/CatalogVersion.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgCatalog.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

namespace plantdb {

using db::admin::kCatalogVersion;

// A file's catalog tables are the same in every version so far: an upgrade
// defines the plant's routines again and records the version.
UpgradeOutcome upgradePlantFile(db::sqlite::SqliteAdmin &admin)
{
    // BEGIN IMMEDIATE takes SQLite's write lock before the version is read, so no other writer can
    // change it between the check and the update.
    admin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        const int found = admin.catalogVersion();
        if (found > kCatalogVersion)
            throw db::admin::newerCatalog(found);
        if (found < kCatalogVersion) {
            definePlantRoutines(admin);
            admin.setSetting(QStringLiteral("CATALOG_VERSION"), QString::number(kCatalogVersion));
        }
        admin.commit();
        return {found, kCatalogVersion};
    } catch (...) {
        admin.rollback();
        throw;
    }
}

UpgradeOutcome upgradePgPlant(db::postgres::PgAdmin &admin)
{
    admin.begin();
    try {
        const int found = db::postgres::PgCatalog(admin).upgrade();
        if (found < kCatalogVersion)
            definePgPlantRoutines(admin);
        admin.commit();
        return {found, kCatalogVersion};
    } catch (...) {
        admin.rollback();
        throw;
    }
}

}  // namespace plantdb
