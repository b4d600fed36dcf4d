#pragma once
// A plant database as the plantdb commands administer it, on either server:
// an SQLite file (the database is its path) or a PostgreSQL server (the
// database is a postgresql:// URL or a libpq key=value string; the
// administrator's login comes from it or from the usual PG environment).
#include "plantdb/DemoData.h"
#include "plantdb/PlantSummary.h"
#include "plantdb/PlantUpgrade.h"
#include "plantdb/ProgressLine.h"
#include "plantdb/ScriptLoader.h"

#include <QString>
#include <memory>

namespace plantdb {

// How messages name a database: the path of a file, or the database's name on
// a server (never the whole target, which may hold a password).
QString displayName(const QString &database);
// Where generated demo passwords are kept: beside the file, or for a server
// "<database name>.credentials" in the current folder.
QString credentialsPath(const QString &database);

class PlantStore {
public:
    virtual ~PlantStore() = default;

    // An existing plant database.
    static std::unique_ptr<PlantStore> open(const QString &database);
    // A new plant database with its schema, role and routines: a new file
    // (`group` as for createPlantFile), or on a server a database that does not
    // exist yet or holds no plant (it is created when missing). `forBulkLoad`
    // leaves keys and indexes to the demo load.
    static std::unique_ptr<PlantStore> create(const QString &database, const QString &rolePassword,
                                              const QString &group = {}, bool forBulkLoad = false);
    // True when `database` exists as a plant database already.
    static bool exists(const QString &database);

    virtual void addUser(const QString &user, const QString &password) = 0;
    // How many sessions a login may hold at once (a server's logins; a file has none).
    virtual void setConnectionLimit(const QString &user, int limit) = 0;
    // Takes the statistics off the plant's columns (a server's plant; see PgPlant.h).
    virtual void hardenEstimates() = 0;
    // A password the plant's rule refuses (checkPassword) is refused on
    // either server before anything is written.
    void setPassword(const QString &user, const QString &password);
    void setRolePassword(const QString &password);
    virtual void grantCompany(const QString &user, qint64 company) = 0;
    // Demo rows into a database made by create(..., forBulkLoad = true).
    virtual RowCounts generateDemo(const DemoOptions &options) = 0;
    // A script of INSERT statements (ScriptLoader.h), then fresh statistics.
    // `progress`, when given, is told the rows inserted of the script's total.
    virtual LoadResult loadScriptFile(const QString &path, const ProgressFn &progress = {}) = 0;
    virtual PlantSummary summarize() = 0;
    // Brings a database made by an earlier plantdb up to this version (PlantUpgrade.h).
    virtual UpgradeOutcome upgrade() = 0;

protected:
    virtual void storePassword(const QString &user, const QString &password) = 0;
    virtual void storeRolePassword(const QString &password) = 0;
};

}  // namespace plantdb
