// r211-export on a server link that fails as networks do: reset part-way
// through the server's answers, or stalled. A lost link is never reopened
// behind the report's back (the run fails, the earlier file stays), a
// stalled one ends the run within the link's time limits, and the role is
// ended before the program disconnects.
#include "DelayProxy.h"
#include "fixtures/PgCluster.h"
#include "fixtures/R211HandFixture.h"
#include "platform/db/postgres/PgUtil.h"
#include "plantsession/PlantSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using fixtures::r211::R211HandFixture;

namespace {

struct Outcome {
    int exitCode = -1;
    QString err;
};

class LinkFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        plant = new R211HandFixture();
        const QUrl cluster(fixtures::pgClusterTarget());
        socketPath = QUrlQuery(cluster).queryItemValue(QStringLiteral("host")) + QStringLiteral("/.s.PGSQL.")
                     + QString::number(cluster.port(5432));
    }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }

    // The plant's database through the proxy, as a TCP client reaches it,
    // with `extra` settings of the target's own.
    static QString throughProxy(const testtools::DelayProxy &proxy, const QString &extra = {})
    {
        // The fixture's target is a key=value string ending in dbname='...'.
        const QString database =
            QRegularExpression(QStringLiteral("dbname='([^']*)'")).match(plant->path()).captured(1);
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 sslmode=disable gssencmode=disable %3")
            .arg(proxy.port())
            .arg(database, extra)
            .trimmed();
    }

    QProcess *startExport(const QString &server, const QString &pdf, bool trend = false)
    {
        const auto &c = R211HandFixture::sixDestinations();
        const QString date = c.date.toString(Qt::ISODate);
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("R211_PASSWORD"), plant->password());
        env.insert(QString::fromLatin1(plantsession::kRolePasswordVariable), plant->rolePassword());
        p->setProcessEnvironment(env);
        QStringList args{"--server", server, "--user", plant->user(), "--company", "10",
                         "--line", QString::number(c.line), "--pdf", pdf};
        args << (trend ? QStringList{"--trend", "--from", date, "--to", date} : QStringList{"--date", date});
        p->start(QStringLiteral(R211_EXPORT_PATH), args);
        return p;
    }

    // Runs the exporter to its end, waiting at most `limitMs`.
    Outcome exportVia(const QString &server, const QString &pdf, int limitMs = 120000, bool trend = false)
    {
        std::unique_ptr<QProcess> p(startExport(server, pdf, trend));
        return finish(*p, limitMs);
    }

    static Outcome finish(QProcess &p, int limitMs)
    {
        if (!p.waitForFinished(limitMs)) {
            ADD_FAILURE() << "r211-export still ran after " << limitMs << " ms";
            p.kill();
            p.waitForFinished();
            return {};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
    }

    static QByteArray contentOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static R211HandFixture *plant;
    static QString socketPath;
    QTemporaryDir dir;
};

R211HandFixture *LinkFaults::plant = nullptr;
QString LinkFaults::socketPath;

int socketOption(int fd, int level, int name)
{
    int value = -1;
    socklen_t size = sizeof value;
    return getsockopt(fd, level, name, &value, &size) == 0 ? value : -1;
}

// Guards against connections without time limits on the network (a stalled
// link then hangs a scheduled job for good): each setting is applied to the
// socket unless the target sets its own.
TEST_F(LinkFaults, ConnectionsGetTheLinkTimeLimitsUnlessTheTargetSetsThem)
{
    testtools::DelayProxy proxy(socketPath.toStdString(), 0);
    const struct {
        const char *own;
        int idle, interval, count, userTimeout;
        const char *connectTimeout;
    } cases[] = {
        {"", 30, 10, 3, 60000, "10"},
        {"keepalives_idle=5 keepalives_interval=2 keepalives_count=4 tcp_user_timeout=7000 connect_timeout=3", 5, 2, 4,
         7000, "3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.own);
        const db::postgres::ConnPtr conn =
            db::postgres::connectTo(throughProxy(proxy, QString::fromLatin1(c.own)), plant->user(), plant->password());
        const int fd = PQsocket(conn.get());
        ASSERT_GE(fd, 0);
        EXPECT_EQ(socketOption(fd, SOL_SOCKET, SO_KEEPALIVE), 1);
        EXPECT_EQ(socketOption(fd, IPPROTO_TCP, TCP_KEEPIDLE), c.idle);
        EXPECT_EQ(socketOption(fd, IPPROTO_TCP, TCP_KEEPINTVL), c.interval);
        EXPECT_EQ(socketOption(fd, IPPROTO_TCP, TCP_KEEPCNT), c.count);
        EXPECT_EQ(socketOption(fd, IPPROTO_TCP, TCP_USER_TIMEOUT), c.userTimeout);
        QByteArray connectTimeout;
        PQconninfoOption *options = PQconninfo(conn.get());
        for (const PQconninfoOption *o = options; o && o->keyword; ++o)
            if (QByteArray(o->keyword) == "connect_timeout")
                connectTimeout = o->val;
        PQconninfoFree(options);
        EXPECT_EQ(connectTimeout, QByteArray(c.connectTimeout));
    }
}

// Guards against a link lost mid-report being reopened by the next statement
// (the logo's failure swallowed, the report finished on a new session, a
// page without its logo written over a good one): wherever the reset falls,
// the run ends with status 3 and ORA-03113/03114, on one connection, and
// the earlier file stays as it was.
TEST_F(LinkFaults, AResetAnywhereFailsTheRunAndKeepsTheEarlierFile)
{
    testtools::DelayProxy proxy(socketPath.toStdString(), 0);
    const QString pdf = dir.filePath(QStringLiteral("R211.pdf"));
    const Outcome whole = exportVia(throughProxy(proxy), pdf);
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    ASSERT_EQ(proxy.connections(), 1);
    const QByteArray earlier = contentOf(pdf);
    ASSERT_TRUE(earlier.startsWith("%PDF"));
    // Where the logo's answer lies among the server's bytes (a bitmap, sent as hex text).
    const QByteArray answers = QByteArray::fromStdString(proxy.receivedByClients());
    const long total = long(answers.size());
    const long logoAt = long(answers.indexOf("\\x424d"));
    ASSERT_GT(logoAt, 0) << "the logo is among the answers";
    const long logoEnd = long(answers.indexOf('\0', logoAt));

    // In the login (the connect fails), in the rows, in the logo's answer,
    // in the counts after it: the statement that lost the link reads
    // ORA-03113, every later one ORA-03114.
    const QString lost = QStringLiteral("ORA-0311[34]");
    const struct {
        long cut;
        QString error;
    } cases[] = {
        // In the login: the link was lost, not a server that cannot be found.
        {300, QStringLiteral("ORA-03113: end-of-file on communication channel")},
        {total / 20, QStringLiteral("ORA-")},
        {logoAt / 2, lost},
        {logoAt + 8, lost},
        {(logoAt + logoEnd) / 2, lost},
        {(logoEnd + total) / 2, lost},
    };
    for (const auto &[cut, error] : cases) {
        SCOPED_TRACE(cut);
        proxy.resetCounts();
        proxy.setCutAfter(cut);
        const long cutsBefore = proxy.cuts();
        const Outcome r = exportVia(throughProxy(proxy), pdf);
        EXPECT_EQ(proxy.cuts(), cutsBefore + 1) << "the link was reset";
        EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QRegularExpression(error))) << r.err.toStdString();
        EXPECT_EQ(proxy.connections(), 1) << "no second session was opened behind the report's back";
        EXPECT_EQ(contentOf(pdf), earlier) << "the earlier file is kept";
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("R211.pdf")});
}

// Guards against ending a run without ending its role: through a pooler the
// server session outlives the program's disconnect, and the next client
// would find the role enabled.
TEST_F(LinkFaults, TheRoleIsEndedBeforeTheProgramDisconnects)
{
    for (const bool trend : {false, true}) {
        SCOPED_TRACE(trend ? "trend" : "report");
        testtools::DelayProxy proxy(socketPath.toStdString(), 0);
        const Outcome r = exportVia(throughProxy(proxy), dir.filePath(QStringLiteral("R211.pdf")), 120000, trend);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QByteArray said = QByteArray::fromStdString(proxy.sentByClients());
        // The role's routine: once to enable it, once (with no role) to end it,
        // and the end is the last statement before the disconnect.
        const QByteArray setRole("sys_catalog.set_role(");
        EXPECT_EQ(said.count(setRole), 2);
        const qsizetype lastSetRole = said.lastIndexOf(setRole);
        const QRegularExpression statement(QStringLiteral("(SELECT|WITH|DEALLOCATE)\\b"));
        const QString afterIt = QString::fromLatin1(said.mid(lastSetRole + setRole.size()));
        EXPECT_FALSE(afterIt.contains(statement)) << "no statement after the role's end";
    }
}

// Guards against status 3 ("files not written") after every file was put in
// place: a link lost in the run's last bytes (the answer to the role's end)
// fails the run before any file replaces the earlier one.
TEST_F(LinkFaults, ALinkLostInTheLastBytesLeavesTheEarlierFiles)
{
    for (const bool trend : {false, true}) {
        SCOPED_TRACE(trend ? "trend" : "report");
        testtools::DelayProxy proxy(socketPath.toStdString(), 0);
        const Outcome whole = exportVia(throughProxy(proxy), dir.filePath(QStringLiteral("whole.pdf")), 120000, trend);
        ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
        const QString pdf = dir.filePath(QStringLiteral("R211.pdf"));
        const QByteArray earlier("earlier run");
        {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        // Inside the last answer's "SELECT 1" (its last 6 bytes say the server is ready).
        proxy.setCutAfter(proxy.bytesToClients() - 10);
        const Outcome r = exportVia(throughProxy(proxy), pdf, 120000, trend);
        EXPECT_EQ(proxy.cuts(), 1);
        EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QRegularExpression(QStringLiteral("ORA-0311[34]")))) << r.err.toStdString();
        EXPECT_EQ(contentOf(pdf), earlier) << "status 3: the file was not written";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"R211.pdf", "whole.pdf"}));
    }
}

// The test's own network (a namespace of its own): taking its loopback down
// stalls the links on it, as a pulled cable or a firewall that drops packets
// would, without touching anything else on the machine.
class OwnNetwork {
public:
    OwnNetwork()
    {
        m_home = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        if (m_home < 0 || unshare(CLONE_NEWNET) != 0)
            return;
        m_own = true;
        m_ready = setLoopback(true);
    }
    ~OwnNetwork()
    {
        if (m_own)
            setns(m_home, CLONE_NEWNET);
        if (m_home >= 0)
            close(m_home);
    }
    bool ready() const { return m_ready; }
    bool setLoopback(bool up)
    {
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        ifreq request{};
        std::snprintf(request.ifr_name, IFNAMSIZ, "lo");
        bool done = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
        if (done) {
            request.ifr_flags = short(up ? request.ifr_flags | IFF_UP : request.ifr_flags & ~IFF_UP);
            done = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
        }
        close(fd);
        return done;
    }

private:
    int m_home = -1;
    bool m_own = false;
    bool m_ready = false;
};

// Guards against a stalled link hanging the exporter in a read without end:
// with the link's time limits (here the target's own short ones) the run
// fails with status 3 and says the link was lost, and the earlier file stays.
TEST_F(LinkFaults, AStalledLinkEndsTheRunWithinItsTimeLimits)
{
    const QString pdf = dir.filePath(QStringLiteral("R211.pdf"));
    const QByteArray earlier("earlier run");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    long total = 0;
    {
        testtools::DelayProxy proxy(socketPath.toStdString(), 0);
        const Outcome whole = exportVia(throughProxy(proxy), dir.filePath(QStringLiteral("whole.pdf")));
        ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
        total = proxy.bytesToClients();
    }
    OwnNetwork network;
    if (!network.ready())
        GTEST_SKIP() << "no network namespace of the test's own (needs root: unshare(CLONE_NEWNET)); the stall is not tried";
    testtools::DelayProxy proxy(socketPath.toStdString(), 0);  // listens on the test's own loopback
    proxy.setStallAfter(total / 2);
    const QString server =
        throughProxy(proxy, QStringLiteral("keepalives_idle=1 keepalives_interval=1 keepalives_count=2 tcp_user_timeout=3000"));
    std::unique_ptr<QProcess> run(startExport(server, pdf));
    QElapsedTimer waited;
    waited.start();
    while (proxy.stalls() == 0 && run->state() != QProcess::NotRunning && waited.elapsed() < 60000)
        run->waitForFinished(50);
    ASSERT_EQ(proxy.stalls(), 1) << "the run reached the stall";
    ASSERT_TRUE(network.setLoopback(false));
    const Outcome r = finish(*run, 60000);
    EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("ORA-03113"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("timed out"))) << "the network's reason is told: " << r.err.toStdString();
    EXPECT_EQ(contentOf(pdf), earlier);
}

// Guards against waiting for good on a server that keeps the link up and
// sends nothing more (the kernel acknowledges every byte, so no TCP limit
// fires): with call_timeout in the --server value, the report's run and the
// trend's fail with status 3 and ORA-03156 once a call gets no answer, and
// the earlier file stays.
TEST_F(LinkFaults, AServerThatStopsAnsweringFailsTheRunAtTheCallTimeout)
{
    const QString pdf = dir.filePath(QStringLiteral("R211.pdf"));
    const QByteArray earlier("earlier run");
    for (const bool trend : {false, true}) {
        SCOPED_TRACE(trend ? "trend" : "report");
        long total = 0;
        {
            testtools::DelayProxy proxy(socketPath.toStdString(), 0);
            const Outcome whole = exportVia(throughProxy(proxy), dir.filePath(QStringLiteral("whole.pdf")), 120000, trend);
            ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
            total = proxy.bytesToClients();
        }
        {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        testtools::DelayProxy proxy(socketPath.toStdString(), 0);
        proxy.setStallAfter(total / 2);
        const Outcome r = exportVia(throughProxy(proxy, QStringLiteral("call_timeout=1")), pdf, 60000, trend);
        EXPECT_EQ(proxy.stalls(), 1) << "the run reached the stall";
        EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("ORA-03156: call timed out"))) << r.err.toStdString();
        EXPECT_EQ(contentOf(pdf), earlier);
    }
    // Silent in the login: the connect timeout ends it, and says so.
    testtools::DelayProxy proxy(socketPath.toStdString(), 0);
    proxy.setStallAfter(300);
    const Outcome r = exportVia(throughProxy(proxy, QStringLiteral("connect_timeout=2")), pdf);
    EXPECT_EQ(proxy.stalls(), 1) << "the login reached the stall";
    EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("ORA-12170: TNS:Connect timeout occurred"))) << r.err.toStdString();
    EXPECT_EQ(contentOf(pdf), earlier);
}

}  // namespace
