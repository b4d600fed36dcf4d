// The server's .sql files are SQL as a DBA runs it: each loads with
// psql -v ON_ERROR_STOP=1 -f FILE into a fresh database and installs exactly
// the routines and operators plantdb installs from the program's copy.
#include "fixtures/PgCluster.h"
#include "plantdb/PgPlant.h"
#include "plantdb/Secrets.h"
#include "platform/dbadmin/postgres/PgAdmin.h"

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

void runPsql(const QString &target, const QString &file, const QStringList &variables = {})
{
    QProcess psql;
    QStringList args = {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")};
    for (const QString &v : variables)
        args << QStringLiteral("-v") << v;
    psql.start(QStringLiteral("psql"), args + QStringList{QStringLiteral("-d"), target, QStringLiteral("-f"), file});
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
    // The gate's texts as plantdb wrote them in, given to psql as variables.
    QStringList variables;
    for (const auto &row : plant.select(QStringLiteral("SELECT name, value FROM sys_catalog.gate_texts ORDER BY name")))
        variables << row[0].toString() + QLatin1Char('=') + row[1].toString();
    EXPECT_EQ(variables.size(), 6);
    const QString dir = QStringLiteral(R211_SERVER_SQL_DIR);
    runPsql(byPsql.target(), dir + QStringLiteral("/role_gate.sql"), variables);
    runPsql(byPsql.target(), dir + QStringLiteral("/server_functions.sql"));
    // The plant's routines read the permission rows' table.
    PgAdmin(byPsql.target()).exec(QStringLiteral("CREATE TABLE sys_data.\"ZARKO.PERMISSAO_EMPRESA_USUARIO\""
                                                 " (\"USUARIO\" varchar(30), \"CODIGO_EMPRESA\" numeric(10))"));
    runPsql(byPsql.target(), QStringLiteral(R211_PLANT_SQL_DIR "/plant_routines.sql"));

    PgAdmin loaded(byPsql.target());
    const std::vector<QString> expected = installed(loaded, QStringLiteral("sys_catalog,ZARKO"));
    EXPECT_GE(expected.size(), 60u);
    EXPECT_EQ(installed(plant, QStringLiteral("sys_catalog,ZARKO")), expected);
    const QString texts = QStringLiteral("SELECT string_agg(name || '=' || value, '|' ORDER BY name) FROM sys_catalog.gate_texts");
    EXPECT_EQ(loaded.select(texts), plant.select(texts));
}

}  // namespace
