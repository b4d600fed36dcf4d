// The server's .sql files are SQL as a DBA runs it: each loads with
// psql -v ON_ERROR_STOP=1 -f FILE into a fresh database and installs exactly
// the routines and operators plantdb installs from the program's copy.
#include "fixtures/PgCluster.h"
#include "plantdb/PgPlant.h"
#include "plantdb/Secrets.h"
#include "platform/db/postgres/PgAdmin.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

using db::postgres::PgAdmin;

// Every routine and operator of the schemas, as the server writes them back.
std::vector<QString> installed(PgAdmin &admin, const QString &schemas)
{
    std::vector<QString> out;
    const QString where = QStringLiteral("IN (SELECT unnest(string_to_array($1, ',')))");
    for (const auto &row : admin.select(
             QStringLiteral("SELECT pg_get_functiondef(p.oid) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                            " WHERE n.nspname %1 ORDER BY p.oid::regprocedure::text").arg(where),
             {schemas}))
        out.push_back(row[0].toString());
    for (const auto &row : admin.select(
             QStringLiteral("SELECT format('%s(%s, %s) = %s', o.oprname, o.oprleft::regtype, o.oprright::regtype, o.oprcode)"
                            " FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace WHERE n.nspname %1 ORDER BY 1")
                 .arg(where),
             {schemas}))
        out.push_back(row[0].toString());
    return out;
}

void runPsql(const QString &target, const QString &file)
{
    QProcess psql;
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                        QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), target,
                                        QStringLiteral("-f"), file});
    ASSERT_TRUE(psql.waitForFinished(60000));
    ASSERT_EQ(psql.exitCode(), 0) << file.toStdString() << ": " << psql.readAllStandardError().toStdString();
}

TEST(PgServerSqlFiles, EachFileLoadsWithPsqlAndInstallsWhatPlantdbInstalls)
{
    fixtures::PgScratchDatabase byPlantdb(QStringLiteral("sqlfiles_plantdb"));
    PgAdmin plant(byPlantdb.target());
    plantdb::createPgSchema(plant);
    plantdb::installPgServerObjects(plant, plantdb::generatePassword());

    fixtures::PgScratchDatabase byPsql(QStringLiteral("sqlfiles_psql"));
    {
        // What the files need around them: orafce, the schemas, the permission rows' table.
        PgAdmin admin(byPsql.target());
        admin.exec(QStringLiteral("CREATE EXTENSION orafce"));
        admin.exec(QStringLiteral("CREATE SCHEMA sys_catalog"));
        admin.exec(QStringLiteral("CREATE SCHEMA sys_data"));
        admin.exec(QStringLiteral("CREATE TABLE sys_data.\"ZARKO.PERMISSAO_EMPRESA_USUARIO\""
                                  " (\"USUARIO\" varchar(30), \"CODIGO_EMPRESA\" numeric(10))"));
    }
    const QString dir = QStringLiteral(R211_SERVER_SQL_DIR);
    runPsql(byPsql.target(), dir + QStringLiteral("/server_functions.sql"));
    runPsql(byPsql.target(), dir + QStringLiteral("/plant_routines.sql"));

    PgAdmin loaded(byPsql.target());
    const std::vector<QString> expected = installed(loaded, QStringLiteral("ZARKO"));
    EXPECT_EQ(expected.size(), 4u);
    EXPECT_EQ(installed(plant, QStringLiteral("ZARKO")), expected);
    // The catalog also holds the role gate's routines; the file's are the arithmetic ones.
    const std::vector<QString> functions = installed(loaded, QStringLiteral("sys_catalog"));
    EXPECT_GE(functions.size(), 20u);
    std::vector<QString> fromPlantdb;
    for (const QString &f : installed(plant, QStringLiteral("sys_catalog")))
        if ((f.contains(QLatin1String("sys_catalog.ora_")) && !f.contains(QLatin1String("sys_catalog.ora_text(")))
            || f.startsWith(QLatin1Char('+')) || f.startsWith(QLatin1Char('-')))
            fromPlantdb.push_back(f);
    EXPECT_EQ(fromPlantdb, functions);
}

}  // namespace
