// The server's .sql files are SQL as a DBA runs it: loaded with
// psql -v ON_ERROR_STOP=1 -f FILE into a fresh database, in their order, they
// install exactly the catalog plantdb installs from the program's copy, and
// psql alone makes a working gate with the catalog's routines.
#include "fixtures/PgCatalogPicture.h"
#include "fixtures/PgCluster.h"
#include "plantdb/PgPlant.h"
#include "plantdb/Secrets.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgCatalog.h"
#include "platform/dbadmin/postgres/PgLogins.h"
#include "platform/dbadmin/postgres/PgRoleGate.h"
#include "platform/dbadmin/postgres/RoleVerifier.h"

#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using db::postgres::PgAdmin;

// Runs psql on `target` with the options given, and `script` as its standard input when there is one.
void runPsql(const QString &target, const QStringList &options, const QStringList &variables = {},
             const QByteArray &script = {})
{
    QProcess psql;
    QStringList args = {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")};
    for (const QString &v : variables)
        args << QStringLiteral("-v") << v;
    psql.start(QStringLiteral("psql"), args + QStringList{QStringLiteral("-d"), target} + options);
    psql.write(script);
    psql.closeWriteChannel();
    ASSERT_TRUE(psql.waitForFinished(60000));
    ASSERT_EQ(psql.exitCode(), 0) << options.join(u' ').toStdString() << ": "
                                  << psql.readAllStandardError().toStdString();
}

// The one plant table the plant's routines read, made by hand on both sides.
const QString kPermissions = QStringLiteral(
    "CREATE TABLE sys_data.\"ZARKO.PERMISSAO_EMPRESA_USUARIO\" (\"USUARIO\" varchar(30), \"CODIGO_EMPRESA\" numeric(10))");

TEST(PgServerSqlFiles, EachFileLoadsWithPsqlAndInstallsWhatPlantdbInstalls)
{
    const QString login = QStringLiteral("SQLFILES_LOGIN");
    const QString role = QStringLiteral("ZARKO_USER");
    fixtures::PgScratchDatabase byPlantdb(QStringLiteral("sqlfiles_plantdb"));
    PgAdmin plant(byPlantdb.target());
    db::postgres::PgLogins(plant).addUser(login, plantdb::generatePassword());
    plant.begin();
    db::postgres::PgCatalog(plant).install();
    plant.exec(kPermissions);
    plant.commit();
    plantdb::installPgServerObjects(plant, plantdb::generatePassword());
    db::postgres::PgRoleGate(plant).createGatedView(QStringLiteral("ZARKO"), QStringLiteral("PERMISSAO_EMPRESA_USUARIO"), role);
    db::postgres::PgRoleGate(plant).grantRole(role, login);

    fixtures::PgScratchDatabase byPsql(QStringLiteral("sqlfiles_psql"));
    const QString dir = QStringLiteral(R211_SERVER_SQL_DIR "/");
    QStringList files;
    for (const char *name : {"gate.sql", "planner_settings.sql", "hardening.sql", "database_limits.sql", "value_text.sql",
                             "server_functions.sql", "catalog_version.sql"})
        files << QStringLiteral("-f") << dir + QLatin1String(name);
    runPsql(byPsql.target(), QStringList{QStringLiteral("-1")} + files);
    // Every script may run again (an upgrade re-applies them all).
    runPsql(byPsql.target(), QStringList{QStringLiteral("-1")} + files);
    PgAdmin(byPsql.target()).exec(kPermissions);
    // psql alone: the plant's routines, the role with a verifier made on the
    // client, the table's gated view and the grant.
    runPsql(byPsql.target(), {QStringLiteral("-f"), QStringLiteral(R211_PLANT_SQL_DIR "/plant_routines.sql")});
    runPsql(byPsql.target(), {QStringLiteral("-f"), QStringLiteral("-")},
            {QStringLiteral("role=") + role, QStringLiteral("login=") + login,
             QStringLiteral("verifier=") + db::postgres::roleVerifier(plantdb::generatePassword())},
            "SELECT sys_catalog.create_role(:'role', :'verifier');\n"
            "SELECT sys_catalog.create_gated_view('ZARKO', 'PERMISSAO_EMPRESA_USUARIO', :'role');\n"
            "SELECT sys_catalog.grant_gated_role(:'role', :'login');\n");

    PgAdmin loaded(byPsql.target());
    const std::string expected = fixtures::pgCatalogPicture(plant);
    EXPECT_GE(std::count(expected.begin(), expected.end(), '\n'), 100);
    EXPECT_EQ(fixtures::pgCatalogPicture(loaded), expected);
    // No error text is stored in the database: the driver's table writes them.
    EXPECT_EQ(expected.find("does not exist"), std::string::npos);
}

}  // namespace
