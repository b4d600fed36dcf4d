// The figures across days against one day's report, on the year-sized demo
// plant: a year's trend of the busiest line (the one grouped statement and
// the destination columns' batch, then the chart and table to PDF) against
// that line's report of the year's last day, as a paired ratio in one run.
// On the SQLite file by default (the database cached in build/bench-data, as
// r211_bench_report keeps it); on a PostgreSQL cluster when R211_PG_URL names
// one (scripts/bench.sh --server postgres --trend). With R211_BENCH_THREE_YEARS
// set, also three years of every line of the company (SQLite: a three-year
// database generated into the cache once, about 700 MB).
#include "bench/BenchPlant.h"
#include "bench/BenchProgram.h"
#include "bench/OpenReport.h"
#include "bench/PairedRatio.h"
#include "bench/ServerDay.h"
#include "platform/db/postgres/PgAdmin.h"
#include "platform/db/postgres/PgUtil.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"
#include "reports/R211Trend.h"
#include "reports/R211TrendChart.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#ifndef R211_BENCH_DATA_DIR
#define R211_BENCH_DATA_DIR "bench-data"
#endif

namespace {

using namespace bench;

const QDate kLastDay(2026, 6, 30);
const QString kUser = QStringLiteral("BENCH_TENDENCIA");

plantdb::DemoOptions demoOptions(int days)
{
    plantdb::DemoOptions o;
    o.seed = quint64(envInt("R211_BENCH_SEED", 211));
    o.size = plantdb::DemoSize::Large;
    o.days = days;
    o.end = kLastDay;
    return o;
}

// The trend on a session of its own, kept open like the report's.
struct OpenTrend {
    OpenTrend(const PlantLogin &login, const ReportDay &day, const r211::TrendRequest &request)
        : session(connectParameters(login, day.company)), request(request)
    {
        pdf();
    }
    r211::TrendData read() { return r211::readTrend(&session.connection(), request); }
    void pdf()
    {
        const r211::TrendData data = read();
        r211::writeTrendPdf(data, dir.filePath(QStringLiteral("trend.pdf")), QDateTime::currentDateTime());
    }
    QTemporaryDir dir;
    data::ModuleSession session;
    r211::TrendRequest request;
};

double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

void measure(const PlantLogin &login, const ReportDay &day, BenchClock clock)
{
    out(QStringLiteral("line %1 of company %2, %3 openings on %4\n")
            .arg(day.line).arg(day.company).arg(day.openings).arg(day.date.toString(Qt::ISODate)));
    const r211::TrendRequest year{double(day.company), double(day.line), kLastDay.addDays(-364), kLastDay};
    OpenReport report(login, day);
    OpenTrend trend(login, day, year);
    const int rounds = envInt("R211_BENCH_ROUNDS", 7);
    out(QStringLiteral("\nPaired ratios (%1, medians of %2 rounds):\n")
            .arg(clock == BenchClock::Wall ? QStringLiteral("wall clock") : QStringLiteral("thread CPU"))
            .arg(rounds));
    out(pairedRatio("trend of a year to PDF / the day's report to PDF", rounds, [&] { trend.pdf(); },
                    [&] { report.pdf(); }, 3.0, clock));
    out(pairedRatio("trend of a year, figures only / the day's report without the file", rounds,
                    [&] { trend.read(); }, [&] { report.pages(); }, 3.0, clock));
}

void threeYears(const PlantLogin &login, const ReportDay &day)
{
    const r211::TrendRequest all{double(day.company), std::nullopt, kLastDay.addDays(-(3 * 365 - 1)), kLastDay};
    OpenTrend trend(login, day, all);
    r211::TrendData data;
    const double read = secondsOf([&] { data = trend.read(); });
    const double pdf = secondsOf([&] { trend.pdf(); });
    int slaughter = 0;
    for (const auto &d : data.days)
        slaughter += d.slaughter ? 1 : 0;
    out(QStringLiteral("three years, every line of company %1 (%2 lines, %3 days, %4 with slaughter): "
                       "figures %5 s, figures and PDF %6 s (wall clock, one run)\n")
            .arg(day.company).arg(data.heading.lines.size()).arg(data.days.size()).arg(slaughter)
            .arg(read, 0, 'f', 2).arg(pdf, 0, 'f', 2));
}

int onFile()
{
    const QString folder = qEnvironmentVariable("R211_BENCH_DATA", QStringLiteral(R211_BENCH_DATA_DIR));
    const QString yearPath = cachedDemoDatabase(folder, demoOptions(365));
    const PlantLogin login = freshLogin(yearPath);
    measure(login, busiestLine(yearPath, kLastDay), BenchClock::ThreadCpu);
    if (!qEnvironmentVariableIsEmpty("R211_BENCH_THREE_YEARS")) {
        const QString path = cachedDemoDatabase(folder, demoOptions(3 * 365));
        threeYears(freshLogin(path), busiestLine(path, kLastDay));
    }
    return 0;
}

int onServer()
{
    return runOnCluster("r211_bench_trend", [](const QString &cluster) {
        const int days = qEnvironmentVariableIsEmpty("R211_BENCH_THREE_YEARS") ? 365 : 3 * 365;
        const QString name = QStringLiteral("bench_trend");
        db::postgres::PgAdmin::dropDatabase(cluster, name);
        const QString target = db::postgres::withDatabase(cluster, name);
        PlantLogin login{target, kUser, plantdb::generatePassword(), plantdb::generatePassword()};
        const double load = secondsOf([&] {
            auto store = plantdb::PlantStore::create(target, login.rolePassword, {}, true);
            store->generateDemo(demoOptions(days));
            store->addUser(kUser, login.password);
            for (qint64 company : {1, 2})
                store->grantCompany(kUser, company);
        });
        out(QStringLiteral("%1 days of the large demo plant loaded in %2 s\n").arg(days).arg(load, 0, 'f', 1));
        const ReportDay day = busiestServerLine(target, kLastDay);
        measure(login, day, BenchClock::Wall);
        if (days > 365)
            threeYears(login, day);
    });
}

}  // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);
    return qEnvironmentVariableIsEmpty("R211_PG_URL") ? onFile() : onServer();
}
