#include "plantdb/PlantUpgrade.h"

#include "plantdb/PgPlant.h"
#include "plantdb/ServerObjects.h"
#include "platform/dbadmin/CatalogVersion.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgCatalog.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <stdexcept>

namespace plantdb {

using db::admin::kCatalogVersion;

namespace {

[[noreturn]] void refuseNewer(int found)
{
    throw std::runtime_error(QStringLiteral("the database's catalog is version %1, newer than this plantdb's %2:"
                                            " it was made by a later plantdb")
                                 .arg(found)
                                 .arg(kCatalogVersion)
                                 .toStdString());
}

}  // namespace

// A file's catalog tables are the same in every version so far: an upgrade
// defines the plant's routines again and records the version.
UpgradeOutcome upgradePlantFile(db::sqlite::SqliteAdmin &admin)
{
    admin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        const int found = admin.catalogVersion();
        if (found > kCatalogVersion)
            refuseNewer(found);
        if (found < kCatalogVersion) {
            definePlantRoutines(admin);
            admin.setSetting(QStringLiteral("CATALOG_VERSION"), QString::number(kCatalogVersion));
        }
        admin.commit();
        return {found, std::max(found, kCatalogVersion)};
    } catch (...) {
        admin.rollback();
        throw;
    }
}

UpgradeOutcome upgradePgPlant(db::postgres::PgAdmin &admin)
{
    admin.begin();
    try {
        db::postgres::PgCatalog catalog(admin);
        const int found = catalog.version();
        if (found > kCatalogVersion)
            refuseNewer(found);
        if (found == 0)
            throw std::runtime_error("the database holds no plant database (run plantdb create first)");
        if (found < kCatalogVersion) {
            catalog.upgrade();
            definePgPlantRoutines(admin);
        }
        admin.commit();
        return {found, std::max(found, kCatalogVersion)};
    } catch (...) {
        admin.rollback();
        throw;
    }
}

}  // namespace plantdb
