// plantdb upgrade on databases that the plantdb of catalog version 1 made
// (tests/plantdb/catalog_v1: a file's dump and a server database's dump, made
// once by that version, so no old code is built here): the upgraded database
// equals one this version makes (catalog, routines, views, rights, settings,
// texts), a report on it is unchanged, a second upgrade does nothing, and a
// database of a later version is refused and left as it is.
#include "fixtures/PgCatalogPicture.h"
#include "fixtures/PgCluster.h"
#include "platform/dbadmin/CatalogVersion.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgCatalog.h"
#include "platform/dbadmin/postgres/PgLogins.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace {

using db::postgres::PgAdmin;

// What the version-1 databases were made with (catalog_v1/README.md).
const QString kUser = QStringLiteral("UPGRADE_V1");
const QString kUserPassword = QStringLiteral("upgrade_login_v1");
const QString kRolePassword = QStringLiteral("upgrade_role_v1");
const QStringList kDemo = {QStringLiteral("--days"), QStringLiteral("2"), QStringLiteral("--end"),
                           QStringLiteral("2026-12-01"), QStringLiteral("--openings"), QStringLiteral("2"),
                           QStringLiteral("--halves"), QStringLiteral("4"), QStringLiteral("--chambers"),
                           QStringLiteral("2")};

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome runProgram(const QString &program, const QStringList &args, const QString &workDir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PLANTDB_USER"), kUser);
    env.insert(QStringLiteral("PLANTDB_PASSWORD"), kUserPassword);
    env.insert(QStringLiteral("R211_PASSWORD"), kUserPassword);
    env.insert(QStringLiteral("R211_ROLE_PASSWORD"), kRolePassword);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(300000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CatalogUpgrade : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    Outcome plantdb(const QStringList &args) { return runProgram(QStringLiteral(PLANTDB_PROGRAM), args, m_dir.path()); }

    // The report of line 1 for the last demo day, as CSV.
    QByteArray report(const QString &database)
    {
        const QString csv = m_dir.filePath(QStringLiteral("report-%1.csv").arg(++m_reports));
        const Outcome r = runProgram(QStringLiteral(R211_EXPORT_PATH),
                                     {QStringLiteral("--server"), database, QStringLiteral("--user"), kUser,
                                      QStringLiteral("--company"), QStringLiteral("1"), QStringLiteral("--line"),
                                      QStringLiteral("1"), QStringLiteral("--date"), QStringLiteral("2026-12-01"),
                                      QStringLiteral("--csv"), csv},
                                     m_dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QByteArray text = readAll(csv);
        EXPECT_GE(text.count('\n'), 3) << "a header and the day's chambers";
        return text;
    }

    // Upgrades a version-1 database; then a second upgrade finds nothing to
    // do and changes nothing (`picture` tells).
    void upgradeTwice(const QString &database, const std::function<std::string()> &picture)
    {
        const Outcome first = plantdb({QStringLiteral("upgrade"), database});
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        EXPECT_TRUE(first.out.contains(QStringLiteral("upgraded from catalog version 1 to %1").arg(db::admin::kCatalogVersion)))
            << first.out.toStdString();
        const std::string upgraded = picture();
        const Outcome again = plantdb({QStringLiteral("upgrade"), database});
        ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
        EXPECT_TRUE(again.out.contains(QStringLiteral("nothing to do"))) << again.out.toStdString();
        EXPECT_EQ(picture(), upgraded);
    }

    // A database of a later version: refused, exit status 1, nothing changed.
    void expectRefusedAsNewer(const QString &database)
    {
        const Outcome r = plantdb({QStringLiteral("upgrade"), database});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("is version %1, newer than this program's %2")
                                       .arg(db::admin::kCatalogVersion + 1)
                                       .arg(db::admin::kCatalogVersion)))
            << r.err.toStdString();
    }

    QTemporaryDir m_dir;
    int m_reports = 0;
};

// ---- The file ------------------------------------------------------------

std::string fileQuery(sqlite3 *db, const char *sql)
{
    std::string out;
    sqlite3_stmt *st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char *v = sqlite3_column_text(st, c);
            out += (c ? " | " : "") + std::string(v ? reinterpret_cast<const char *>(v) : "NULL");
        }
        out += '\n';
    }
    sqlite3_finalize(st);
    return out;
}

// A file's catalog and schema as lines: every table, index and view with its
// SQL, the routines, settings, grants, and whose passwords it holds.
std::string filePicture(const QString &path)
{
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string out = fileQuery(db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    out += fileQuery(db, "SELECT * FROM \"SYS.ROUTINES\" ORDER BY NAME");
    out += fileQuery(db, "SELECT * FROM \"SYS.SETTINGS\" ORDER BY KEY");
    out += fileQuery(db, "SELECT * FROM \"SYS.ROLE_GRANTS\" ORDER BY 1, 2");
    out += fileQuery(db, "SELECT 'login', NAME FROM \"SYS.USERS\" UNION ALL SELECT 'role', NAME FROM \"SYS.ROLES\" ORDER BY 1, 2");
    sqlite3_close(db);
    return out;
}

void execFile(const QString &path, const QByteArray &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

TEST_F(CatalogUpgrade, AFileOfVersionOneBecomesWhatThisVersionMakes)
{
    const QString old = m_dir.filePath(QStringLiteral("plant_v1.db"));
    execFile(old, readAll(QStringLiteral(R211_CATALOG_V1_DIR "/plant_file_v1.sql")));
    const QByteArray before = report(old);
    ASSERT_FALSE(before.isEmpty());

    upgradeTwice(old, [&] { return filePicture(old); });
    EXPECT_EQ(report(old), before);

    const QString fresh = m_dir.filePath(QStringLiteral("plant_v2.db"));
    const Outcome made = plantdb(QStringList{QStringLiteral("demo"), fresh} + kDemo);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(filePicture(old), filePicture(fresh));
    EXPECT_EQ(report(fresh), before);

    execFile(old, QStringLiteral("UPDATE \"SYS.SETTINGS\" SET VALUE = '%1' WHERE KEY = 'CATALOG_VERSION'")
                      .arg(db::admin::kCatalogVersion + 1)
                      .toUtf8());
    const std::string newer = filePicture(old);
    expectRefusedAsNewer(old);
    EXPECT_EQ(filePicture(old), newer);
}

// ---- The server ----------------------------------------------------------

void restoreWithPsql(const QString &target, const QString &dump)
{
    QProcess psql;
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                        QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), target,
                                        QStringLiteral("-f"), dump});
    ASSERT_TRUE(psql.waitForFinished(120000));
    ASSERT_EQ(psql.exitCode(), 0) << psql.readAllStandardError().toStdString();
}

TEST_F(CatalogUpgrade, AServerDatabaseOfVersionOneBecomesWhatThisVersionMakes)
{
    fixtures::PgScratchDatabase fresh(QStringLiteral("upgrade_v2"));
    const Outcome made = plantdb(QStringList{QStringLiteral("demo"), fresh.target()} + kDemo);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    // The version-1 database: its dump, with the login (made by the demo
    // above, cluster-wide) let in, as plantdb of version 1 did beside it.
    fixtures::PgScratchDatabase old(QStringLiteral("upgrade_v1"));
    restoreWithPsql(old.target(), QStringLiteral(R211_CATALOG_V1_DIR "/plant_server_v1.sql"));
    {
        PgAdmin admin(old.target());
        db::postgres::PgLogins(admin).allowLogin(kUser);
        EXPECT_TRUE(admin.select(QStringLiteral("SELECT to_regclass('sys_catalog.catalog_version')"))[0][0].isNull());
    }
    const QByteArray before = report(old.target());
    ASSERT_FALSE(before.isEmpty());

    upgradeTwice(old.target(), [&] {
        PgAdmin admin(old.target());
        // With the marks' key, which the picture leaves out.
        return fixtures::pgCatalogPicture(admin)
            + admin.select(QStringLiteral("SELECT encode(key, 'hex') FROM sys_catalog.gate_key"))[0][0].toString().toStdString();
    });
    EXPECT_EQ(report(old.target()), before);
    EXPECT_EQ(report(fresh.target()), before);

    PgAdmin upgraded(old.target());
    PgAdmin current(fresh.target());
    const std::string picture = fixtures::pgCatalogPicture(upgraded);
    EXPECT_EQ(picture, fixtures::pgCatalogPicture(current));

    upgraded.exec(QStringLiteral("UPDATE sys_catalog.catalog_version SET version = $1"), {db::admin::kCatalogVersion + 1});
    const std::string newer = fixtures::pgCatalogPicture(upgraded);
    expectRefusedAsNewer(old.target());
    EXPECT_EQ(fixtures::pgCatalogPicture(upgraded), newer);
}

// Guards against two upgrades at once both reading version 1 and the second
// failing on what the first already changed.
TEST_F(CatalogUpgrade, TwoUpgradesAtOnceRunOneAfterTheOther)
{
    fixtures::PgScratchDatabase old(QStringLiteral("upgrade_twice"));
    restoreWithPsql(old.target(), QStringLiteral(R211_CATALOG_V1_DIR "/plant_server_v1.sql"));
    PgAdmin first(old.target());
    first.begin();
    EXPECT_EQ(db::postgres::PgCatalog(first).upgrade(), 1);

    std::atomic<bool> done = false;
    int foundBySecond = 0;
    std::string secondFailure;
    std::thread second([&] {
        try {
            PgAdmin admin(old.target());
            admin.begin();
            foundBySecond = db::postgres::PgCatalog(admin).upgrade();
            admin.commit();
        } catch (const std::exception &e) {
            secondFailure = e.what();
        }
        done = true;
    });
    // The second waits for the first to end before it reads the version.
    PgAdmin watcher(old.target());
    while (!done && watcher.select(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE datname = current_database()"
                                                  " AND wait_event_type = 'Lock'")).empty())
        QThread::msleep(10);
    first.commit();
    second.join();
    EXPECT_EQ(secondFailure, "");
    EXPECT_EQ(foundBySecond, db::admin::kCatalogVersion);
}

}  // namespace
