// The report on the server through a delaying proxy on the loopback (a
// server some milliseconds away): a 20-row and a 600-row day take the same
// small number of round trips, from the login to the last page, and every
// row still gets its own counts.
#include "DelayProxy.h"
#include "data/ModuleSession.h"
#include "data/U_Global_Library.h"
#include "fixtures/PgCluster.h"
#include "fixtures/PlantFixture.h"
#include "reports/R211Run.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const QDate kDay(2026, 6, 30);
constexpr qint64 kCompany = 1;
constexpr int kDestinations = 6;
constexpr qint64 kSmallLine = 1, kLargeLine = 2;
constexpr int kSmallRows = 20, kLargeRows = 600;
// At most this many: the session's set-up and the report's statements, none per row.
constexpr long kMostRoundTrips = 20;

// One plant, two lines on the same day: line 1 opens 20 chambers, line 2 600.
// Opening n of a line holds one half whose lot goes to destination n % 6 + 1.
class Plant : public fixtures::PlantFixture {
public:
    Plant()
    {
        addCompany(kCompany, QStringLiteral("123"), QStringLiteral("Cidade"), QStringLiteral("SC"));
        grantCompany(user(), kCompany);
        addLine(kSmallLine, kCompany, QStringLiteral("Linha pequena"), QStringLiteral("123"), QStringLiteral("Local"));
        addLine(kLargeLine, kCompany, QStringLiteral("Linha grande"), QStringLiteral("123"), QStringLiteral("Local"));
        for (int d = 1; d <= kDestinations; ++d) {
            addDestination(d, QStringLiteral("D%1").arg(d), d % 2);
            addLot(d, d);
        }
        for (int c = 1; c <= kLargeRows; ++c)
            addChamber(c, c, QStringLiteral("Camara %1").arg(c));
        qint64 id = 0;
        for (const auto &[line, rows] : {std::pair{kSmallLine, kSmallRows}, std::pair{kLargeLine, kLargeRows}}) {
            for (int n = 1; n <= rows; ++n) {
                ++id;
                addOpening(id, n, line, kDay);
                addRecord(id, destinationOf(n), std::nullopt, std::nullopt, std::nullopt);
                addItem(id, id, id, 1);
            }
        }
        analyze();
    }
    static qint64 destinationOf(int chamber) { return chamber % kDestinations + 1; }
};

class R211RoundTrips : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        plant = new Plant();
        const QUrl cluster(fixtures::pgClusterTarget());
        socketPath = QUrlQuery(cluster).queryItemValue(QStringLiteral("host")) + QStringLiteral("/.s.PGSQL.")
                     + QString::number(cluster.port(5432));
        qputenv(plantsession::kRolePasswordVariable, plant->rolePassword().toUtf8());
    }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
        qunsetenv(plantsession::kRolePasswordVariable);
    }

    // The plant's database through the proxy, as a TCP client reaches it.
    static QString throughProxy(const testtools::DelayProxy &proxy)
    {
        // The fixture's target is a key=value string ending in dbname='...'.
        const QString database =
            QRegularExpression(QStringLiteral("dbname='([^']*)'")).match(plant->path()).captured(1);
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 sslmode=disable gssencmode=disable")
            .arg(proxy.port())
            .arg(database);
    }

    // Round trips of one whole run: connect, set the session up, prepare the
    // run, generate every page, close. Checks each row's counts on the way.
    static long roundTripsOfReport(testtools::DelayProxy &proxy, qint64 line, int rows)
    {
        proxy.resetCounts();
        {
            data::ModuleSession session(
                plantsession::ConnectParameters{throughProxy(proxy), plant->user(), plant->password(), QString::number(kCompany), QString()});
            r211::ReportRun run(&session.connection());
            EXPECT_EQ(run.prepare(double(line), kDay), kDestinations);
            const auto doc = run.generate();
            EXPECT_FALSE(doc->pages.empty());
            checkCounts(run, rows);
        }
        EXPECT_EQ(proxy.connections(), 1) << "the run uses one session";
        return proxy.roundTrips();
    }

    // Row n (chamber n) counts one half, in its own destination's column.
    static void checkCounts(r211::ReportRun &run, int rows)
    {
        auto &ds = run.cds_Relatorio;
        ASSERT_EQ(ds.recordCount(), rows);
        for (ds.first(); !ds.eof(); ds.next()) {
            const int chamber = int(ds.fieldByName(QStringLiteral("ID_CAMARA")).asFloat());
            for (int k = 1; k <= kDestinations; ++k) {
                const bool own = run.destinations()[k - 1].id == double(Plant::destinationOf(chamber));
                ASSERT_EQ(ds.fieldByName(QStringLiteral("TOTAL%1").arg(k)).asFloat(), own ? 1.0 : 0.0)
                    << "chamber " << chamber << ", column " << k;
            }
        }
    }

    static Plant *plant;
    static QString socketPath;
};

Plant *R211RoundTrips::plant = nullptr;
QString R211RoundTrips::socketPath;

// Guards against round trips that grow with the rows (one Q_Totais per row and column).
TEST_F(R211RoundTrips, TwentyAndSixHundredRowsTakeTheSameFewRoundTrips)
{
    // The delay only keeps bursts apart: an answer reaches the client after
    // the whole pipeline was written, even when the client is descheduled
    // while writing 3,600 executions on a loaded machine (at 20 ms that
    // once split a pipeline in two). Nothing here is timed.
    testtools::DelayProxy proxy(socketPath.toStdString(), 100);
    const long small = roundTripsOfReport(proxy, kSmallLine, kSmallRows);
    const long large = roundTripsOfReport(proxy, kLargeLine, kLargeRows);
    std::printf("round trips of a report: %ld (20 rows), %ld (600 rows)\n", small, large);
    EXPECT_EQ(small, large);
    EXPECT_LE(large, kMostRoundTrips);
    EXPECT_GT(small, 3) << "the proxy saw the session";
}

}  // namespace
