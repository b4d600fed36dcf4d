// How plants scale the server out: reports read from a streaming hot standby
// while the line writes on the primary, and sessions go through pgbouncer.
// The standby and the pooler are the real ones (scripts/pg.sh standby|pooler
// in front of the test run's cluster).
#include "fixtures/PgCluster.h"
#include "fixtures/PgHalfWriter.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"
#include "platform/db/DbError.h"
#include "platform/dbadmin/postgres/PgAdmin.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

using db::postgres::PgAdmin;
using db::postgres::StatementKind;

const QDate kDay(2026, 3, 10);
const QString kUser = QStringLiteral("LEITOR_ESCALA");

QString clusterDir()
{
    return QUrlQuery(QUrl(fixtures::pgClusterTarget())).queryItemValue(QStringLiteral("host"));
}

// A standby or a pooler of the run's cluster, in a folder of its own, stopped on destruction.
class Companion {
public:
    Companion(const QString &kind, const QStringList &extra = {},
              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(), const QString &tag = {})
        : m_dir(QStringLiteral("/tmp/r211-%1-%2").arg(tag.isEmpty() ? kind.left(2) : tag).arg(QCoreApplication::applicationPid()))
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(R211_PG_SCRIPT), QStringList{kind, clusterDir(), m_dir} + extra);
        p.waitForFinished(120000);
        m_started = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        m_error = QString::fromUtf8(p.readAllStandardError());
    }
    ~Companion() { QProcess::execute(QStringLiteral(R211_PG_SCRIPT), {QStringLiteral("stop"), m_dir}); }
    Companion(const Companion &) = delete;
    Companion &operator=(const Companion &) = delete;

    bool started() const { return m_started; }
    const QString &error() const { return m_error; }
    const QString &dir() const { return m_dir; }

private:
    QString m_dir;
    bool m_started = false;
    QString m_error;
};

struct Plant {
    fixtures::PgScratchDatabase database{QStringLiteral("scale")};
    QString password = plantdb::generatePassword();
    QString rolePassword = plantdb::generatePassword();

    explicit Plant(int days)
    {
        auto store = plantdb::PlantStore::create(database.target(), rolePassword, {}, true);
        plantdb::DemoOptions demo;
        demo.days = days;
        demo.end = kDay;
        store->generateDemo(demo);
        store->addUser(kUser, password);
        store->grantCompany(kUser, 1);
    }

    // The plant database reached through the server (or pooler) listening in `dir`.
    QString serverAt(const QString &dir, int port = 5432) const
    {
        return QStringLiteral("postgresql:///%1?host=%2&port=%3").arg(database.name(), dir).arg(port);
    }

    struct Run {
        int exitCode = -1;
        QByteArray csv;
        QString err;
    };
    Run report(const QString &server, const QString &csvPath) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("R211_PASSWORD"), password);
        env.insert(QStringLiteral("R211_ROLE_PASSWORD"), rolePassword);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(R211_EXPORT_PATH), {"--server", server, "--user", kUser, "--company", "1", "--date",
                                                    kDay.toString(Qt::ISODate), "--csv", csvPath});
        p.waitForFinished(180000);
        Run run{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, {}, QString::fromUtf8(p.readAllStandardError())};
        QFile f(csvPath);
        if (run.exitCode == 0 && f.open(QIODevice::ReadOnly))
            run.csv = f.readAll();
        return run;
    }
};

// Hangs `count` halves in the day's first opening on the primary.
void hangHalves(const QString &target, int count, QString &failure)
{
    try {
        fixtures::PgHalfWriter line(target, kDay);
        for (int i = 0; i < count; ++i)
            line.hangOne();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
}

TEST(PgScaleOut, AStandbyServesTheReportAndShowsThePrimarysWritesOnceReplayed)
{
    Plant plant(2);
    Companion standby(QStringLiteral("standby"));
    ASSERT_TRUE(standby.started()) << standby.error().toStdString();
    QTemporaryDir out;
    const QString onStandby = plant.serverAt(standby.dir());
    const QString primaryLsn = QStringLiteral("SELECT pg_current_wal_lsn()::text");
    const auto waitForReplay = [&] {
        const QString lsn = PgAdmin(plant.database.target()).select(primaryLsn)[0][0].toString();
        PgAdmin reader(db::postgres::withDatabase(QStringLiteral("host=%1 user=postgres").arg(standby.dir()),
                                                  plant.database.name()));
        for (int i = 0; i < 600; ++i) {
            if (reader.select(QStringLiteral("SELECT pg_last_wal_replay_lsn() >= $1::pg_lsn"), {lsn})[0][0].toString()
                == QLatin1String("t"))
                return true;
            QThread::msleep(50);
        }
        return false;
    };
    ASSERT_TRUE(waitForReplay());

    // The role opens on the standby, which writes nothing.
    const auto before = plant.report(onStandby, out.filePath(QStringLiteral("before.csv")));
    ASSERT_EQ(before.exitCode, 0) << before.err.toStdString();

    // The line writes on the primary while reports run on the standby; no
    // insert waits on them (the writer's lock timeout would fail it).
    QString writerFailure;
    std::thread writer(hangHalves, plant.database.target(), 300, std::ref(writerFailure));
    for (int i = 0; i < 3; ++i) {
        const auto during = plant.report(onStandby, out.filePath(QStringLiteral("during%1.csv").arg(i)));
        EXPECT_EQ(during.exitCode, 0) << during.err.toStdString();
    }
    writer.join();
    EXPECT_TRUE(writerFailure.isEmpty()) << writerFailure.toStdString();

    ASSERT_TRUE(waitForReplay());
    const auto after = plant.report(onStandby, out.filePath(QStringLiteral("after.csv")));
    const auto primary = plant.report(plant.serverAt(clusterDir()), out.filePath(QStringLiteral("primary.csv")));
    ASSERT_EQ(after.exitCode, 0) << after.err.toStdString();
    ASSERT_EQ(primary.exitCode, 0) << primary.err.toStdString();
    EXPECT_NE(after.csv, before.csv) << "the standby's report does not show the halves written on the primary";
    EXPECT_EQ(after.csv, primary.csv);

    // A standby that replays without taking sessions is a server in recovery, not a wrong login.
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("R211_HOT_STANDBY"), QStringLiteral("off"));
        Companion recovering(QStringLiteral("standby"), {}, env, QStringLiteral("rc"));
        ASSERT_TRUE(recovering.started()) << recovering.error().toStdString();
        const auto refused = plant.report(plant.serverAt(recovering.dir()), out.filePath(QStringLiteral("rc.csv")));
        EXPECT_EQ(refused.exitCode, 3);
        EXPECT_TRUE(refused.err.contains(QLatin1String("ORA-01033"))) << refused.err.toStdString();
    }

    // A write on the standby is told as a read-only server, not as missing privileges.
    PgAdmin onStandbyAdmin(db::postgres::withDatabase(QStringLiteral("host=%1 user=postgres").arg(standby.dir()),
                                                      plant.database.name()));
    try {
        onStandbyAdmin.exec(QStringLiteral("DELETE FROM sys_data.\"ZARKO_PEC.REGISTRO_ABATE\""));
        ADD_FAILURE() << "the standby took a write";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.code(), db::ora::ReadOnlyDatabase) << e.message().toStdString();
    }
}

TEST(PgScaleOut, ThroughASessionPoolerTheNextClientOfTheSameServerSessionReadsNothing)
{
    Plant plant(1);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("R211_POOL_SIZE"), QStringLiteral("1"));  // one server session: the next client gets it
    Companion pooler(QStringLiteral("pooler"), {QStringLiteral("session")}, env);
    ASSERT_TRUE(pooler.started()) << pooler.error().toStdString();
    QTemporaryDir out;

    const auto direct = plant.report(plant.serverAt(clusterDir()), out.filePath(QStringLiteral("direct.csv")));
    const auto pooled = plant.report(plant.serverAt(pooler.dir(), 6432), out.filePath(QStringLiteral("pooled.csv")));
    ASSERT_EQ(direct.exitCode, 0) << direct.err.toStdString();
    ASSERT_EQ(pooled.exitCode, 0) << pooled.err.toStdString();
    EXPECT_EQ(pooled.csv, direct.csv);

    // A plain client of the same login, on the server session the report used.
    auto next = db::postgres::connectTo(
        QStringLiteral("host=%1 port=6432 dbname=%2").arg(pooler.dir(), plant.database.name()), kUser, plant.password);
    const QString pid = QString::fromUtf8(
        PQgetvalue(db::postgres::run(next.get(), QStringLiteral("SELECT pg_backend_pid()")).get(), 0, 0));
    const auto sessions = PgAdmin(plant.database.target())
                              .select(QStringLiteral("SELECT pid::text FROM pg_stat_activity WHERE usename = $1"), {kUser});
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0][0].toString(), pid);
    try {
        db::postgres::run(next.get(), QStringLiteral("SELECT count(*) FROM \"ZARKO_PEC\".\"REGISTRO_ABATE\""));
        ADD_FAILURE() << "the next client of the pooled session read the plant without the role";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.code(), db::ora::TableOrViewDoesNotExist);
    }
}

// A pooler in transaction mode hands each transaction to any server session:
// the role's challenge and its proof land in different ones, and the
// connection says so instead of failing later without a reason.
TEST(PgScaleOut, ATransactionPoolerIsRefusedWithAClearError)
{
    Plant plant(1);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("R211_POOL_SIZE"), QStringLiteral("2"));
    Companion pooler(QStringLiteral("pooler"), {QStringLiteral("transaction")}, env);
    ASSERT_TRUE(pooler.started()) << pooler.error().toStdString();
    {
        // Two clients in open transactions at once make pgbouncer open its two server sessions.
        const QString pooled = QStringLiteral("host=%1 port=6432 dbname=%2").arg(pooler.dir(), plant.database.name());
        auto first = db::postgres::connectTo(pooled, kUser, plant.password);
        auto second = db::postgres::connectTo(pooled, kUser, plant.password);
        db::postgres::run(first.get(), QStringLiteral("BEGIN"));
        db::postgres::run(second.get(), QStringLiteral("BEGIN"));
        db::postgres::run(first.get(), QStringLiteral("COMMIT"));
        db::postgres::run(second.get(), QStringLiteral("COMMIT"));
    }
    PgAdmin admin(plant.database.target());
    const auto serverSessions = [&] {
        return admin.select(QStringLiteral("SELECT count(*)::text FROM pg_stat_activity WHERE usename = $1"), {kUser})[0][0]
            .toString();
    };
    for (int i = 0; i < 400 && serverSessions() != QLatin1String("2"); ++i)
        QThread::msleep(50);
    ASSERT_EQ(serverSessions(), QStringLiteral("2")) << "pgbouncer did not open its two server sessions";
    QTemporaryDir out;
    const auto run = plant.report(plant.serverAt(pooler.dir(), 6432), out.filePath(QStringLiteral("t.csv")));
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("another server session"))) << run.err.toStdString();
}

}  // namespace
