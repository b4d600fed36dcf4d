// The figures across days on a server some milliseconds away: a 30-day trend
// takes no more round trips than one day's report, whatever the days hold.
#include "DelayProxy.h"
#include "data/ModuleSession.h"
#include "fixtures/PgCluster.h"
#include "fixtures/PlantFixture.h"
#include "reports/R211Run.h"
#include "reports/R211Trend.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const QDate kLast(2026, 6, 30);
constexpr int kDays = 30;
constexpr qint64 kCompany = 1, kLine = 1;
constexpr int kDestinations = 8;

// Thirty days of one line, each with four openings of a few halves spread
// over eight destinations (more than the page's six columns).
class Plant : public fixtures::PlantFixture {
public:
    Plant()
    {
        addCompany(kCompany, QStringLiteral("123"), QStringLiteral("Cidade"), QStringLiteral("SC"));
        grantCompany(user(), kCompany);
        addLine(kLine, kCompany, QStringLiteral("Linha"), QStringLiteral("123"), QStringLiteral("Local"));
        for (int d = 1; d <= kDestinations; ++d) {
            addDestination(d, QStringLiteral("D%1").arg(d), d % 2);
            addLot(d, d);
        }
        for (int c = 1; c <= 4; ++c)
            addChamber(c, c, QStringLiteral("Camara %1").arg(c));
        qint64 opening = 0, half = 0;
        for (int day = 0; day < kDays; ++day)
            for (int c = 1; c <= 4; ++c) {
                addOpening(++opening, c, kLine, kLast.addDays(-day));
                for (int k = 0; k < 3; ++k) {
                    ++half;
                    addRecord(half, (half % kDestinations) + 1, std::nullopt, std::nullopt, std::nullopt);
                    addItem(half, opening, half, 1 + int(half % 2));
                    if (half % 7 == 0)
                        addAnomaly(half, half, QStringLiteral("PH"));
                }
            }
        analyze();
    }
};

QString throughProxy(const Plant &plant, const testtools::DelayProxy &proxy)
{
    const QString database = QRegularExpression(QStringLiteral("dbname='([^']*)'")).match(plant.path()).captured(1);
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 sslmode=disable gssencmode=disable")
        .arg(proxy.port())
        .arg(database);
}

// Guards against a trend whose round trips grow with its days (a statement per day).
TEST(R211TrendRoundTrips, ThirtyDaysTakeNoMoreRoundTripsThanOneDaysReport)
{
    Plant plant;
    qputenv(plantsession::kRolePasswordVariable, plant.rolePassword().toUtf8());
    const QUrl cluster(fixtures::pgClusterTarget());
    const QString socket = QUrlQuery(cluster).queryItemValue(QStringLiteral("host")) + QStringLiteral("/.s.PGSQL.")
                           + QString::number(cluster.port(5432));
    testtools::DelayProxy proxy(socket.toStdString(), 100);
    const plantsession::ConnectParameters parameters{throughProxy(plant, proxy), plant.user(), plant.password(),
                                                     QString::number(kCompany), QString()};

    // One day's report as r211-export runs it: the line list, then the report.
    proxy.resetCounts();
    {
        data::ModuleSession session(parameters);
        r211::ProductionLines lines(&session.connection());
        lines.open();
        r211::ReportRun run(&session.connection());
        EXPECT_EQ(run.prepare(double(kLine), kLast), kDestinations);
        EXPECT_FALSE(run.generate()->pages.empty());
    }
    const long report = proxy.roundTrips();

    proxy.resetCounts();
    {
        data::ModuleSession session(parameters);
        const r211::TrendData trend =
            r211::readTrend(&session.connection(), {double(kCompany), double(kLine), kLast.addDays(1 - kDays), kLast});
        ASSERT_EQ(trend.days.size(), kDays);
        for (const r211::TrendDay &day : trend.days) {
            EXPECT_TRUE(day.slaughter);
            EXPECT_EQ(day.enabled, 24) << "12 halves, each counted for both of its codes";
            EXPECT_EQ(day.destinations.size(), kDestinations) << "every destination, not only the page's six";
        }
    }
    const long trend = proxy.roundTrips();
    qunsetenv(plantsession::kRolePasswordVariable);
    std::printf("round trips: one day's report %ld, a 30-day trend %ld\n", report, trend);
    EXPECT_LE(trend, report);
    EXPECT_GT(trend, 3) << "the proxy saw the session";
}

}  // namespace
