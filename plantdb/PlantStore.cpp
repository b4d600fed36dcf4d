/*
 * Puts two back ends behind PlantStore: SqliteStore for a plant file and PgStore for a database on
 * a PostgreSQL server. The static functions exists, open and create choose between them with
 * isServer; after that the virtual methods forward to the functions that do the work on the
 * administrator object each store owns. Passwords are changed through the base class, which checks
 * them and then calls the back end's store method. On a server the catalog tells a plant database
 * from any other: open needs it present, create needs it absent.
 */
#include "plantdb/PlantStore.h"

#include "plantdb/PgPlant.h"
#include "plantdb/PlantFile.h"
#include "plantdb/PreparedInsert.h"
#include "plantdb/Schema.h"
#include "plantdb/ServerObjects.h"
#include "plantsession/PlantSession.h"
#include "platform/db/Driver.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgCatalog.h"
#include "platform/dbadmin/postgres/PgLogins.h"
#include "platform/dbadmin/postgres/PgRoleGate.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QFileInfo>
#include <stdexcept>

namespace plantdb {

using db::postgres::PgAdmin;
using db::postgres::PgCatalog;
using db::postgres::PgLogins;
using db::postgres::PgRoleGate;
using db::sqlite::SqliteAdmin;

namespace {

// Whatever is not recognised as a PostgreSQL target is handled as the path of a file.
bool isServer(const QString &database) { return db::serverKindOf(database) == db::ServerKind::PostgreSql; }

class SqliteStore : public PlantStore {
public:
    explicit SqliteStore(SqliteAdmin admin) : m_admin(std::move(admin)) {}

    void addUser(const QString &user, const QString &password) override { addPlantUser(m_admin, user, password); }
    void setConnectionLimit(const QString &, int) override
    {
        throw std::runtime_error("a plant file has no connection limit: it applies to a PostgreSQL server's logins");
    }
    void hardenEstimates() override
    {
        throw std::runtime_error("harden-estimates applies to a plant database on a PostgreSQL server");
    }
    void storePassword(const QString &user, const QString &password) override
    {
        // The password was already checked by PlantStore::setPassword; the name is put into its
        // normal form here, as PgStore does too.
        m_admin.setPassword(normalUserName(user), password);
    }
    void storeRolePassword(const QString &password) override { m_admin.setRolePassword(plantsession::roleName(), password); }
    void grantCompany(const QString &user, qint64 company) override { plantdb::grantCompany(m_admin, user, company); }
    RowCounts generateDemo(const DemoOptions &options) override { return plantdb::generateDemo(m_admin, options); }
    LoadResult loadScriptFile(const QString &path, const ProgressFn &progress) override
    {
        // The plantdb:: qualifier is needed: inside the class the plain name finds this method and
        // hides the free function. The same holds for grantCompany, generateDemo and summarize.
        LoadResult r = plantdb::loadScriptFile(m_admin, path, progress);
        analyze(m_admin);
        return r;
    }
    PlantSummary summarize() override { return plantdb::summarize(m_admin); }
    UpgradeOutcome upgrade() override { return upgradePlantFile(m_admin); }

private:
    SqliteAdmin m_admin;
};

class PgStore : public PlantStore {
public:
    explicit PgStore(const QString &target) : m_admin(target) {}

    void addUser(const QString &user, const QString &password) override { addPgPlantUser(m_admin, user, password); }
    void setConnectionLimit(const QString &user, int limit) override
    {
        PgLogins(m_admin).setConnectionLimit(normalUserName(user), limit);
    }
    void hardenEstimates() override { hardenPgEstimates(m_admin); }
    void storePassword(const QString &user, const QString &password) override
    {
        PgLogins(m_admin).setPassword(normalUserName(user), password);
    }
    void storeRolePassword(const QString &password) override
    {
        PgRoleGate(m_admin).setRolePassword(plantsession::roleName(), password);
    }
    void grantCompany(const QString &user, qint64 company) override { grantPgCompany(m_admin, user, company); }
    RowCounts generateDemo(const DemoOptions &options) override { return generatePgDemo(m_admin, options); }
    LoadResult loadScriptFile(const QString &path, const ProgressFn &progress) override
    {
        // loadScript does not know the server: it reaches the database through these callbacks,
        // which all work on m_admin, so the inserts fall inside the transaction that begin opens.
        ScriptTarget target;
        target.progress = progress;
        target.begin = [this] { m_admin.begin(); };
        target.commit = [this] { m_admin.commit(); };
        target.rollback = [this] { m_admin.rollback(); };
        target.insertRow = [this](const Table &t, const QStringList &columns, const std::vector<QVariant> &values) {
            try {
                insertPgRow(m_admin, t, columns, values);
            } catch (const db::DbError &e) {
                // Turns the driver's error into a PlantDbError that names the plant table, for
                // instance "insert into <table> refused: <server's message>".
                throw PlantDbError(QStringLiteral("insert into %1 refused: %2").arg(t.qualifiedName(), e.message()).toStdString());
            }
        };
        const LoadResult r = loadScript(target, readScriptFile(path));
        // Must stay outside the load's transaction: analyzePg runs VACUUM, which PostgreSQL
        // refuses inside a transaction block.
        analyzePg(m_admin);
        return r;
    }
    PlantSummary summarize() override
    {
        // Shares the counting code with the file back end. storedTableName points it at the tables
        // that hold the rows, not at the gated views.
        return plantdb::summarize([this](const QString &sql) { return m_admin.select(sql); },
                                  PgAdmin::storedTableName);
    }
    UpgradeOutcome upgrade() override { return upgradePgPlant(m_admin); }

    // Not part of PlantStore: open and create use it to reach the catalog and the schema
    // functions.
    PgAdmin &admin() { return m_admin; }

private:
    PgAdmin m_admin;
};

// The administrator's target of a server database that may not exist yet:
// the same server and login, database "postgres".
QString maintenanceTarget(const QString &target) { return db::postgres::withDatabase(target, QStringLiteral("postgres")); }

bool databaseExists(const QString &target)
{
    const QString name = db::postgres::databaseOf(target);
    // Asks from the maintenance database, since connecting to a database that does not exist would
    // fail. pg_database lists the databases of the whole server, so any of them can answer.
    PgAdmin admin(maintenanceTarget(target));
    return !admin.select(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = $1"), {name}).empty();
}

}  // namespace

QString displayName(const QString &database)
{
    if (!isServer(database))
        return database;
    return QStringLiteral("database %1 on the server").arg(db::postgres::databaseOf(database));
}

QString credentialsPath(const QString &database)
{
    // The suffix is added to the whole file name: plant.db gives plant.db.credentials.
    if (!isServer(database))
        return database + QStringLiteral(".credentials");
    return db::postgres::databaseOf(database) + QStringLiteral(".credentials");
}

bool PlantStore::exists(const QString &database)
{
    if (!isServer(database))
        return QFileInfo::exists(database);
    // The order matters: the target is connected to only once it is known to exist. A server
    // database without the plant's catalog counts as not existing, and create may still fill it.
    return databaseExists(database) && [&] { PgAdmin admin(database); return PgCatalog(admin).present(); }();
}

std::unique_ptr<PlantStore> PlantStore::open(const QString &database)
{
    if (!isServer(database))
        return std::make_unique<SqliteStore>(SqliteAdmin(database));
    auto store = std::make_unique<PgStore>(database);
    // On a throw the store is destroyed with its connection, so callers get only stores whose
    // catalog was found.
    if (!PgCatalog(store->admin()).present())
        throw std::runtime_error("the database holds no plant database (run plantdb create first)");
    return store;
}

std::unique_ptr<PlantStore> PlantStore::create(const QString &database, const QString &rolePassword,
                                               const QString &group, bool forBulkLoad)
{
    if (!isServer(database)) {
        // forBulkLoad has no effect on a file: its schema is created the same way either way.
        SqliteAdmin admin = createPlantFile(database, group);
        createSchema(admin);
        installServerObjects(admin, rolePassword);
        return std::make_unique<SqliteStore>(std::move(admin));
    }
    // Checked before the server is touched, so a refused password does not leave a new, empty
    // database behind.
    checkRolePassword(rolePassword);
    const QString name = db::postgres::databaseOf(database);
    if (name.isEmpty())
        throw std::runtime_error("the server target names no database (dbname)");
    // A database that exists already is accepted here; the catalog check below decides whether it
    // can be used.
    if (!databaseExists(database))
        PgAdmin::createDatabase(maintenanceTarget(database), name);
    auto store = std::make_unique<PgStore>(database);
    if (PgCatalog(store->admin()).present())
        throw std::runtime_error("the database holds a plant database already");
    // The flag is inverted: forBulkLoad = true means constraints = false, and generatePgDemo then
    // adds the keys and indexes through finishPgSchema after its rows are in.
    createPgSchema(store->admin(), !forBulkLoad);
    installPgServerObjects(store->admin(), rolePassword);
    return store;
}

void PlantStore::setPassword(const QString &user, const QString &password)
{
    // The check sits in this non-virtual method so that both back ends get it: storePassword runs
    // only when checkPassword has not thrown.
    checkPassword(password);
    storePassword(user, password);
}

void PlantStore::setRolePassword(const QString &password)
{
    checkRolePassword(password);
    storeRolePassword(password);
}

}  // namespace plantdb
