// The module's data layer on a PostgreSQL plant database: the session set-up
// the module runs, the plant server's errors for the same faults as on the
// file, a lost server link, a statement timeout, the type-mapping rules and
// the translated dialect. Passwords never show in an error.
#include "fixtures/PgCluster.h"
#include "plantdb/PgPlant.h"
#include "plantsession/PlantSession.h"
#include "plantdb/Schema.h"
#include "plantdb/Secrets.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/db/postgres/PgDialect.h"
#include "platform/db/postgres/PgLinkSettings.h"
#include "tools/DelayProxy.h"

#include <QDateTime>
#include <QFile>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <signal.h>
#include <thread>

namespace {

using db::postgres::PgAdmin;

class PgDriver : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new fixtures::PgScratchDatabase(QStringLiteral("driver"));
        PgAdmin admin(s_db->target());
        plantdb::createPgSchema(admin);
        plantdb::installPgServerObjects(admin, s_rolePassword);
        plantdb::addPgPlantUser(admin, QStringLiteral("DRV_OPERADOR"), s_password);
        auto row = [&](const char *schema, const char *table, const QStringList &cols, const std::vector<QVariant> &v) {
            plantdb::insertPgRow(admin, *plantdb::findTable(QString::fromLatin1(schema), QString::fromLatin1(table)), cols, v);
        };
        row("ZARKO_FIS", "EMPRESA", {"CODIGO_EMPRESA", "SIF", "CIDADE", "UF"}, {1, "1940", "Campo Grande", "MS"});
        row("ZARKO_PCP", "LINHA_PRODUCAO", {"ID_LINHA_PRODUCAO", "CODIGO_EMPRESA", "DESCRICAO", "ATIVA"}, {100, 1, "ABATE", 1});
        row("ZARKO_MAT", "CAMARA", {"ID_CAMARA", "NUMERO_CAMARA", "DESCRICAO"}, {7, 3, "CAMARA 3"});
        row("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA", {"ID_HISTORICO_ABERTURA_CAMARA", "ID_CAMARA", "ID_LINHA_PRODUCAO", "DATA_ABATE"},
            {1, 7, 100, QDate(2026, 3, 10)});
        plantdb::grantPgCompany(admin, QStringLiteral("DRV_OPERADOR"), 1);
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    static void configure(db::Connection &c, const QString &password = s_password, const QString &rolePassword = s_rolePassword,
                          const QString &target = {})
    {
        plantsession::configure(c, {target.isEmpty() ? s_db->target() : target, QStringLiteral("drv_operador"), password,
                                    QStringLiteral("1"), rolePassword});
    }

    static std::optional<db::DbError> failureOf(db::Connection &c, const QString &sql, bool rows = true)
    {
        try {
            db::Query q(&c);
            q.setSql(sql);
            rows ? q.open() : q.execute();
        } catch (const db::DbError &e) {
            for (const QString &secret : {s_password, s_rolePassword})
                EXPECT_FALSE(e.message().contains(secret)) << e.message().toStdString();
            return e;
        }
        return std::nullopt;
    }

    static inline fixtures::PgScratchDatabase *s_db = nullptr;
    static inline const QString s_password = plantdb::generatePassword();
    static inline const QString s_rolePassword = plantdb::generatePassword();
    static inline const QString kRead = QStringLiteral("SELECT CODIGO_EMPRESA FROM ZARKO_FIS.EMPRESA");
};

TEST_F(PgDriver, TheModulesSessionReadsThePlant)
{
    db::Connection c;
    configure(c);
    db::Query q(&c);
    q.setSql(QStringLiteral("SELECT E.CODIGO_EMPRESA, E.SIF || ' - ' || E.CIDADE LOCAL, trim(user) usuario,"
                            " ZARKO.PKG_ZARKO.GET_EMPRESA EMPRESA, ZARKO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) PERMITIDA"
                            " FROM ZARKO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO"));
    q.param(QStringLiteral("CODIGO")).setAsFloat(1);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName(QStringLiteral("LOCAL")).asString(), QStringLiteral("1940 - Campo Grande"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("USUARIO")).asString(), QStringLiteral("DRV_OPERADOR"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("EMPRESA")).asFloat(), 1.0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("PERMITIDA")).asInteger(), 1);
    // Prepared once, run again with a new value.
    q.param(QStringLiteral("CODIGO")).setAsFloat(2);
    q.open();
    EXPECT_TRUE(q.eof());
}

// A server that logs every statement with its values (what a DBA turns on
// to find a slow report) keeps the session's set-up, but never the role's
// password: the driver answers a challenge with a proof made from it.
TEST_F(PgDriver, TheRolePasswordNeverReachesTheServersLog)
{
    const QUrlQuery query(QUrl(fixtures::pgClusterTarget()));
    QFile log(query.queryItemValue(QStringLiteral("host")) + QStringLiteral("/server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    log.seek(log.size());
    PgAdmin(s_db->target()).exec(QStringLiteral("ALTER DATABASE %1 SET log_statement = 'all'").arg(s_db->name()));
    {
        db::Connection c;
        configure(c);
        EXPECT_EQ(failureOf(c, kRead), std::nullopt);
    }
    PgAdmin(s_db->target()).exec(QStringLiteral("ALTER DATABASE %1 RESET log_statement").arg(s_db->name()));
    const QString written = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(written.contains(QLatin1String("role_challenge"))) << "the server logged no statement";
    EXPECT_TRUE(written.contains(QLatin1String("set_role")));
    EXPECT_FALSE(written.contains(s_rolePassword));
    EXPECT_FALSE(written.contains(s_password));
}

TEST_F(PgDriver, PlantServerRulesOfTheDialect)
{
    db::Connection c;
    configure(c);
    struct Case {
        const char *sql;
        QVariant expected;  // null: NULL
    };
    const std::vector<Case> cases = {
        {"SELECT 'a' || NULL || 'b' X FROM DUAL", QStringLiteral("ab")},
        {"SELECT '' || '' X FROM DUAL", QVariant()},
        // Numbers as the plant server writes them in text.
        {"SELECT 'n=' || 0.5 || ';' || 2.0 || ';' || -0.25 || ';' || 10 X FROM DUAL", QStringLiteral("n=.5;2;-.25;10")},
        {"SELECT 'h' || DATA_ABATE X FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA", QStringLiteral("h2026-03-10 00:00:00")},
        {"SELECT NVL('', 'vazio') X FROM DUAL", QStringLiteral("vazio")},
        {"SELECT DECODE(NULL, NULL, 'nulo', 'outro') X FROM DUAL", QStringLiteral("nulo")},
        {"SELECT DECODE(2, 1, 'um', 2, 'dois') X FROM DUAL", QStringLiteral("dois")},
        {"SELECT COUNT(*) X FROM (SELECT 1 FROM DUAL MINUS SELECT 1 FROM DUAL)", 0.0},
        // Numbers divide exactly; text functions with '' as NULL.
        {"SELECT 10/4 X FROM DUAL", 2.5},
        {"SELECT REPLACE('abc', 'b', NULL) X FROM DUAL", QStringLiteral("ac")},
        {"SELECT REPLACE('abc', NULL, 'x') X FROM DUAL", QStringLiteral("abc")},
        {"SELECT TRIM('   ') X FROM DUAL", QVariant()},
        {"SELECT SYSDATE - SYSDATE X FROM DUAL", 0.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.sql);
        db::Query q(&c);
        q.setSql(QString::fromLatin1(k.sql));
        q.open();
        ASSERT_FALSE(q.eof());
        if (k.expected.isNull())
            EXPECT_TRUE(q.fieldByName(QStringLiteral("X")).isNull());
        else if (k.expected.typeId() == QMetaType::Double)
            EXPECT_EQ(q.fieldByName(QStringLiteral("X")).asFloat(), k.expected.toDouble());
        else
            EXPECT_EQ(q.fieldByName(QStringLiteral("X")).asString(), k.expected.toString());
    }
    // A bound '' is NULL too.
    db::Query q(&c);
    q.setSql(QStringLiteral("SELECT NVL(:T, 'nulo') X FROM DUAL"));
    q.param(QStringLiteral("T")).setAsString(QString());
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("X")).asString(), QStringLiteral("nulo"));
    // A date minus a date is days, fractions too.
    q.setSql(QStringLiteral("SELECT :D - :E X, :E - :D Y FROM DUAL"));
    q.param(QStringLiteral("D")).setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    q.param(QStringLiteral("E")).setAsDateTime(QDateTime(QDate(2024, 3, 3), QTime(22, 30)));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("X")).asFloat(), 1.5);
    EXPECT_EQ(q.fieldByName(QStringLiteral("Y")).asFloat(), -1.5);
    // SYSDATE is the server's clock to the second.
    q.setSql(QStringLiteral("SELECT SYSDATE AGORA FROM DUAL"));
    q.open();
    const QDateTime now = q.fieldByName(QStringLiteral("AGORA")).asDateTime();
    EXPECT_EQ(now.time().msec(), 0);
    EXPECT_LE(std::abs(now.secsTo(QDateTime::currentDateTime())), 5);
}

// The dialect numbers parameters as the translation writes them: one alone
// in a sum is read by its value, and an argument the dialect writes twice
// (REPLACE's) keeps its number, so one value is bound once.
TEST(PgDialect, ParametersAreNumberedAsTheyAreWritten)
{
    const db::sql::Translation t = db::postgres::translate(
        QStringLiteral("SELECT :a + 1 x, NVL(:b, :A) y, REPLACE(:t, 'b') z FROM DUAL WHERE :c = 1"), db::sql::ServerNames{});
    EXPECT_EQ(t.parameters, (std::vector<QString>{"A", "B", "A", "T", "C"}));
    EXPECT_TRUE(t.sql.contains(QStringLiteral("sys_catalog.ora_operand($1)"))) << t.sql.toStdString();
    EXPECT_TRUE(t.sql.contains(QStringLiteral("coalesce($2, $3)"))) << t.sql.toStdString();
    EXPECT_EQ(t.sql.count(QStringLiteral("$4")), 2) << t.sql.toStdString();
    EXPECT_TRUE(t.sql.contains(QStringLiteral("$5 = 1"))) << t.sql.toStdString();
    EXPECT_FALSE(t.sql.contains(QLatin1Char(':'))) << t.sql.toStdString();
}

TEST_F(PgDriver, ColumnsFollowTheTypeMappingRules)
{
    db::Connection c;
    configure(c);
    db::Query q(&c);
    q.setSql(QStringLiteral("SELECT H.ID_HISTORICO_ABERTURA_CAMARA, C.NUMERO_CAMARA, L.ATIVA, H.DATA_ABATE, C.DESCRICAO,"
                            " COUNT(*) N FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA H, ZARKO_MAT.CAMARA C,"
                            " ZARKO_PCP.LINHA_PRODUCAO L WHERE C.ID_CAMARA = H.ID_CAMARA"
                            " AND L.ID_LINHA_PRODUCAO = H.ID_LINHA_PRODUCAO AND H.DATA_ABATE = :DATA"
                            " GROUP BY H.ID_HISTORICO_ABERTURA_CAMARA, C.NUMERO_CAMARA, L.ATIVA, H.DATA_ABATE, C.DESCRICAO"));
    q.param(QStringLiteral("DATA")).setAsDate(QDate(2026, 3, 10));
    q.open();
    ASSERT_FALSE(q.eof());
    struct Expect {
        const char *field;
        db::DataType type;
        int precision;
        int scale;
    };
    for (const Expect &e : std::vector<Expect>{{"ID_HISTORICO_ABERTURA_CAMARA", db::DataType::Bcd, 12, 0},
                                               {"NUMERO_CAMARA", db::DataType::Bcd, 4, 0},
                                               {"ATIVA", db::DataType::Bcd, 1, 0},
                                               {"DATA_ABATE", db::DataType::DateTime, 0, 0},
                                               {"DESCRICAO", db::DataType::String, 0, 0},
                                               {"N", db::DataType::FmtBcd, 38, 0}}) {
        SCOPED_TRACE(e.field);
        const db::Field &f = q.fieldByName(QString::fromLatin1(e.field));
        EXPECT_EQ(f.source().sourceType, e.type);
        EXPECT_EQ(f.source().precision, e.precision);
        EXPECT_EQ(f.source().scale, e.scale);
    }
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).size(), 40);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_ABATE")).asDateTime(), QDate(2026, 3, 10).startOfDay());
}

TEST_F(PgDriver, FaultsGiveThePlantServersErrors)
{
    {
        db::Connection c;
        configure(c, QStringLiteral("wrong_password_1"));
        EXPECT_EQ(failureOf(c, kRead).value().code(), db::ora::InvalidLogon);
        EXPECT_FALSE(c.isOpen());
    }
    {
        db::Connection c;
        configure(c, s_password, QStringLiteral("wrong_password_2"));
        EXPECT_EQ(failureOf(c, kRead).value().code(), db::ora::MissingOrInvalidRolePassword);
    }
    {
        db::Connection c;
        configure(c);
        c.setAfterConnect([](db::Connection &) {});
        EXPECT_EQ(failureOf(c, kRead).value().code(), db::ora::TableOrViewDoesNotExist);
    }
    {
        db::Connection c;
        configure(c);
        EXPECT_EQ(failureOf(c, QStringLiteral("DELETE FROM ZARKO_FIS.EMPRESA"), false).value().code(),
                  db::ora::InsufficientPrivileges);
        EXPECT_EQ(failureOf(c, QStringLiteral("INSERT INTO ZARKO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (5)"), false)
                      .value().code(),
                  db::ora::InsufficientPrivileges);
    }
    {
        db::Connection c;
        configure(c, s_password, s_rolePassword,
                  db::postgres::withDatabase(s_db->target(), QStringLiteral("no_such_database")));
        EXPECT_EQ(failureOf(c, kRead).value().code(), db::ora::CannotResolveConnectIdentifier);
    }
    {
        // A server that is not there.
        db::Connection c;
        configure(c, s_password, s_rolePassword, QStringLiteral("postgresql:///plant?host=/nonexistent-socket-folder"));
        EXPECT_EQ(failureOf(c, kRead).value().code(), db::ora::CannotResolveConnectIdentifier);
    }
    {
        // A statement that outlives the session's time limit (it waits on a lock the administrator holds).
        // The limit leaves the role's answer its half-second pause.
        db::Connection c;
        configure(c, s_password, s_rolePassword, s_db->target() + QStringLiteral(" options='-c statement_timeout=1000'"));
        ASSERT_EQ(failureOf(c, kRead), std::nullopt);
        PgAdmin admin(s_db->target());
        admin.begin();
        admin.exec(QStringLiteral("LOCK TABLE sys_data.\"ZARKO_FIS.EMPRESA\" IN ACCESS EXCLUSIVE MODE"));
        EXPECT_EQ(failureOf(c, kRead).value().code(), db::ora::UserRequestedCancel);
        admin.rollback();
        EXPECT_EQ(failureOf(c, kRead), std::nullopt);
    }
}

// Guards against a lost link reopened silently by the next statement (a
// report finished on a new session, without what the old one held): the
// statement that lost it reads ORA-03113, every later one ORA-03114, until
// the connection is opened again on purpose.
TEST_F(PgDriver, ALostLinkIsReportedAndOnlyAnExplicitOpenReconnects)
{
    db::Connection c;
    configure(c);
    db::Query q(&c);
    q.setSql(kRead);
    q.open();
    ASSERT_FALSE(q.eof());
    // The server ends the session (as a restart or a network cut would).
    PgAdmin(s_db->target()).exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'DRV_OPERADOR'"));
    const auto codeOf = [](const std::function<void()> &statement) {
        try {
            statement();
        } catch (const db::DbError &e) {
            return e.code();
        }
        return 0;
    };
    EXPECT_EQ(codeOf([&] { q.open(); }), db::ora::EndOfFileOnChannel);
    EXPECT_FALSE(c.isOpen());
    db::Query other(&c);
    other.setSql(kRead);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(codeOf([&] { q.open(); }), db::ora::NotConnected) << i;
        EXPECT_EQ(codeOf([&] { other.open(); }), db::ora::NotConnected) << i;
    }
    EXPECT_FALSE(c.isOpen());
    // An explicit open (the host's reconnect) starts a new session, set up again.
    c.open();
    q.open();
    EXPECT_FALSE(q.eof());
    EXPECT_TRUE(c.isOpen());
}

// The driver's own key is taken out of the target before libpq reads it
// (libpq refuses a key it does not know), from either form of target.
TEST(PgLinkTarget, CallTimeoutIsTheDriversAndTakenOutOfTheTarget)
{
    using std::chrono::milliseconds;
    const milliseconds byDefault = db::postgres::kDefaultCallTimeout;
    const struct {
        const char *given, *libpq;
        milliseconds timeout;
    } cases[] = {
        {"host=/run/pg dbname=plant", "host=/run/pg dbname=plant", byDefault},
        {"host=/run/pg call_timeout=2 dbname=plant", "host=/run/pg dbname=plant", milliseconds(2000)},
        {"call_timeout = 0 dbname='a b'", "dbname='a b'", milliseconds(0)},
        {"dbname='call_timeout=5' call_timeout='7'", "dbname='call_timeout=5'", milliseconds(7000)},
        {"postgresql:///plant?host=/run/pg", "postgresql:///plant?host=/run/pg", byDefault},
        {"postgresql:///plant?call_timeout=3&host=/run/pg", "postgresql:///plant?host=/run/pg", milliseconds(3000)},
        {"postgresql://127.0.0.1:5433/plant?call_timeout=1", "postgresql://127.0.0.1:5433/plant", milliseconds(1000)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given);
        const db::postgres::LinkTarget t = db::postgres::linkTarget(QString::fromLatin1(c.given));
        EXPECT_EQ(t.libpq, QByteArray(c.libpq));
        EXPECT_EQ(t.callTimeout, c.timeout);
    }
    for (const char *wrong : {"dbname=plant call_timeout=soon", "postgresql:///plant?call_timeout=-1", "call_timeout=1.5"}) {
        SCOPED_TRACE(wrong);
        try {
            db::postgres::linkTarget(QString::fromLatin1(wrong));
            ADD_FAILURE() << "accepted";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.code(), db::ora::CannotResolveConnectIdentifier);
            EXPECT_TRUE(e.message().contains(QLatin1String("call_timeout"))) << e.message().toStdString();
        }
    }
}

// Undoes a fault after a while, so that a missing deadline fails the test
// (with the wrong outcome) instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(std::function<void()> undo) : m_undo(std::move(undo)), m_thread([this] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_done.wait_for(lock, std::chrono::seconds(20), [this] { return m_stopped; }))
            m_undo();
    }) {}
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::function<void()> m_undo;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stopped = false;
    std::thread m_thread;
};

// Guards against a call that waits for good on a server that keeps the link
// up and answers nothing (the plant's window frozen, a scheduled job hung):
// with call_timeout=1 in the target, a statement behind a lock that an
// administrator's open transaction holds, and one sent to a backend stopped
// with SIGSTOP, fail with ORA-03156; the server is asked to cancel the
// statement (the lock's waiter goes), and the session is not used again.
TEST_F(PgDriver, ACallThatGetsNoAnswerFailsAtItsDeadline)
{
    const QString login = QStringLiteral("DRV_OPERADOR");
    const auto backendOf = [&](PgAdmin &admin) {
        const db::postgres::Rows rows = admin.select(
            QStringLiteral("SELECT pid FROM pg_stat_activity WHERE usename = $1 AND datname = current_database()"
                           " ORDER BY backend_start DESC LIMIT 1"),
            {login});
        return rows.empty() ? 0 : rows.front().front().toInt();
    };
    enum class Fault { Lock, Stopped };
    for (const Fault fault : {Fault::Lock, Fault::Stopped}) {
        SCOPED_TRACE(fault == Fault::Lock ? "a lock held" : "a stopped backend");
        db::Connection c;
        configure(c, s_password, s_rolePassword, s_db->target() + QStringLiteral(" call_timeout=1"));
        ASSERT_EQ(failureOf(c, kRead), std::nullopt);
        PgAdmin admin(s_db->target());
        const int pid = backendOf(admin);
        ASSERT_GT(pid, 0);
        std::optional<db::DbError> failure;
        if (fault == Fault::Lock) {
            admin.begin();
            admin.exec(QStringLiteral("LOCK TABLE sys_data.\"ZARKO_FIS.EMPRESA\" IN ACCESS EXCLUSIVE MODE"));
            PgAdmin other(s_db->target());
            {
                const Watchdog watchdog([&] { other.exec(QStringLiteral("SELECT pg_cancel_backend($1)"), {pid}); });
                failure = failureOf(c, kRead);
            }
            // The waiter was cancelled by the server while the lock is still held.
            bool waiting = true;
            for (int i = 0; i < 100 && waiting; ++i) {
                waiting = !other.select(QStringLiteral("SELECT 1 FROM pg_locks WHERE pid = $1 AND NOT granted"), {pid}).empty();
                if (waiting)
                    QThread::msleep(50);
            }
            EXPECT_FALSE(waiting) << "the server was asked to cancel the statement";
            admin.rollback();
        } else {
            ASSERT_EQ(kill(pid, SIGSTOP), 0);
            {
                const Watchdog watchdog([pid] { kill(pid, SIGCONT); });
                failure = failureOf(c, kRead);
            }
            kill(pid, SIGCONT);
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->code(), db::ora::CallTimedOut) << failure->message().toStdString();
        EXPECT_EQ(failure->message(),
                  QStringLiteral("ORA-03156: call timed out: the server did not answer within 1 s (call_timeout)"));
        EXPECT_EQ(failureOf(c, kRead).value().code(), db::ora::NotConnected);
    }
}

// Guards against a cancel request that outlives its call: one that a server
// which never answers held up went on running in a thread of its own, inside
// libr211.so even after the host had unloaded it. The call gives the request
// a few seconds; when the call returns, nothing of the request runs on.
TEST_F(PgDriver, ACancelRequestNoOneAnswersEndsWithItsCall)
{
    const QUrl cluster(fixtures::pgClusterTarget());
    testtools::DelayProxy proxy((QUrlQuery(cluster).queryItemValue(QStringLiteral("host")) + QStringLiteral("/.s.PGSQL.")
                                 + QString::number(cluster.port(5432)))
                                    .toStdString(),
                                0);
    db::Connection c;
    configure(c, s_password, s_rolePassword,
              QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 sslmode=disable gssencmode=disable call_timeout=1")
                  .arg(proxy.port())
                  .arg(s_db->name()));
    ASSERT_EQ(failureOf(c, kRead), std::nullopt);
    PgAdmin admin(s_db->target());
    const db::postgres::Rows rows = admin.select(
        QStringLiteral("SELECT pid FROM pg_stat_activity WHERE usename = 'DRV_OPERADOR' AND client_addr IS NULL"
                       " AND datname = current_database() ORDER BY backend_start DESC LIMIT 1"));
    ASSERT_EQ(rows.size(), 1u);
    const int pid = rows.front().front().toInt();
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
    };
    proxy.setHoldNew(true);
    proxy.resetCounts();
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    std::optional<db::DbError> failure;
    {
        const Watchdog watchdog([pid] { kill(pid, SIGCONT); });
        const auto before = threads();
        failure = failureOf(c, kRead);
        EXPECT_EQ(threads(), before);
    }
    kill(pid, SIGCONT);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code(), db::ora::CallTimedOut) << failure->message().toStdString();
    EXPECT_EQ(proxy.connections(), 1) << "the cancel request was sent, on a connection of its own";
}

}  // namespace
