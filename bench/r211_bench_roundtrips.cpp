// Report R211 on a PostgreSQL plant server some milliseconds away: the
// cluster named by R211_PG_URL (scripts/bench.sh --server postgres starts
// one) reached through the test tools' delaying proxy on the loopback, with
// +0, +5, +20 and +50 ms per round trip, for a day of 20 and one of 600
// rows (the large demo plant's day with that many openings on each line).
// Each figure is the median of R211_BENCH_ROUNDS runs (default 5) on the
// wall clock, in two parts of what r211-export does after its start: the
// session (the login and the module's set-up, whose role proof derives an
// Argon2id key: hundreds of milliseconds of CPU whatever the distance), then
// the report on it (the lines offered, the report's statements and per-row
// counts, the pages, the PDF written). Goal: at +20 ms no more than the +0
// time plus twenty round trips.
#include "DelayProxy.h"
#include "bench/BenchPlant.h"
#include "bench/BenchProgram.h"
#include "bench/OpenReport.h"
#include "bench/PairedRatio.h"
#include "bench/ServerDay.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/db/postgres/PgUtil.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using namespace bench;
using db::postgres::PgAdmin;

const QDate kDay(2026, 6, 30);
const QString kUser = QStringLiteral("BENCH_LEITOR");

// A one-day plant whose lines each open `rows` chambers on kDay.
ReportDay makePlant(const QString &target, const PlantLogin &login, int rows)
{
    plantdb::DemoOptions options;
    options.size = plantdb::DemoSize::Large;
    options.days = 1;
    options.end = kDay;
    options.chambers = std::max(rows, 60);
    options.openingsPerLine = rows;
    {
        auto store = plantdb::PlantStore::create(target, login.rolePassword, {}, true);
        store->generateDemo(options);
        store->addUser(kUser, login.password);
        for (qint64 company : {1, 2})
            store->grantCompany(kUser, company);
    }
    return busiestServerLine(target, kDay);
}

struct Part {
    double ms = 0;
    long roundTrips = 0;
};
struct Run {
    Part session, report;
    double totalMs() const { return session.ms + report.ms; }
};

// One report as r211-export makes it, through the proxy.
Run oneReport(testtools::DelayProxy &proxy, const PlantLogin &login, const ReportDay &day, const QString &pdf)
{
    Run run;
    proxy.resetCounts();
    QElapsedTimer timer;
    timer.start();
    {
        data::ModuleSession session(connectParameters(login, day.company));
        run.session = {double(timer.nsecsElapsed()) / 1e6, proxy.roundTrips()};
        proxy.resetCounts();
        timer.restart();
        DayReport report(day, session.connection());
        report.writePdf(pdf);
        run.report = {double(timer.nsecsElapsed()) / 1e6, proxy.roundTrips()};
    }
    return run;
}

}  // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);
    return runOnCluster("r211_bench_roundtrips", [](const QString &cluster) {
        const QUrl url(cluster);
        const QString socket = QUrlQuery(url).queryItemValue(QStringLiteral("host")) + QStringLiteral("/.s.PGSQL.")
                               + QString::number(url.port(5432));
        testtools::DelayProxy proxy(socket.toStdString(), 0);
        const int rounds = envInt("R211_BENCH_ROUNDS", 5);
        QTemporaryDir dir;
        const std::vector<int> sizes{20, 600};
        const std::vector<int> delays{0, 5, 20, 50};
        // Medians by rows and delay: session, report, both.
        struct Figures {
            double session = 0, report = 0, total = 0;
            long sessionTrips = 0, reportTrips = 0;
        };
        std::map<std::pair<int, int>, Figures> figures;
        for (const int rows : sizes) {
            const QString name = QStringLiteral("bench_rt_%1").arg(rows);
            PgAdmin::dropDatabase(cluster, name);
            PlantLogin login{QString(), kUser, plantdb::generatePassword(), plantdb::generatePassword()};
            const ReportDay day = makePlant(db::postgres::withDatabase(cluster, name), login, rows);
            login.path = QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 sslmode=disable gssencmode=disable")
                             .arg(proxy.port())
                             .arg(name);
            out(QStringLiteral("%1: line %2 of company %3, %4 rows\n").arg(name).arg(day.line).arg(day.company).arg(day.openings));
            const QString pdf = dir.filePath(QStringLiteral("r211.pdf"));
            proxy.setDelay(0);
            oneReport(proxy, login, day, pdf);  // warm-up: the server's caches, the fonts
            for (const int delay : delays) {
                proxy.setDelay(delay);
                std::vector<double> session, report, total;
                Run last;
                for (int i = 0; i < rounds; ++i) {
                    last = oneReport(proxy, login, day, pdf);
                    session.push_back(last.session.ms);
                    report.push_back(last.report.ms);
                    total.push_back(last.totalMs());
                }
                const Figures f{median(session), median(report), median(total), last.session.roundTrips,
                                last.report.roundTrips};
                figures[{rows, delay}] = f;
                out(QStringLiteral("  +%1 ms a round trip: session %2 ms (%3 round trips), report %4 ms (%5 round trips),"
                                   " both %6 ms (medians of %7)\n")
                        .arg(delay).arg(f.session, 0, 'f', 1).arg(f.sessionTrips).arg(f.report, 0, 'f', 1)
                        .arg(f.reportTrips).arg(f.total, 0, 'f', 1).arg(rounds));
            }
            PgAdmin::dropDatabase(cluster, name);
        }
        out(QStringLiteral("\n| rows | part | round trips | +0 ms | +5 ms | +20 ms | +50 ms | goal at +20 ms (+0 time + 20 x 20 ms) |\n"
                           "|---|---|---|---|---|---|---|---|\n"));
        for (const int rows : sizes) {
            const auto row = [&](const QString &part, long trips, double Figures::*value) {
                QString line = QStringLiteral("| %1 | %2 | %3 |").arg(rows).arg(part).arg(trips);
                for (const int delay : delays)
                    line += QStringLiteral(" %1 ms |").arg(figures[{rows, delay}].*value, 0, 'f', 0);
                const double goal = figures[{rows, 0}].*value + 20.0 * 20.0;
                const double at20 = figures[{rows, 20}].*value;
                line += QStringLiteral(" <= %1 ms: %2 |\n").arg(goal, 0, 'f', 0).arg(at20 <= goal ? QStringLiteral("met")
                                                                                                : QStringLiteral("NOT met"));
                out(line);
            };
            // Counted at +20 ms: with no delay, answers can overtake a long
            // pipeline and split it into more counted round trips.
            const Figures &f = figures[{rows, 20}];
            row(QStringLiteral("session"), f.sessionTrips, &Figures::session);
            row(QStringLiteral("report"), f.reportTrips, &Figures::report);
            row(QStringLiteral("both"), f.sessionTrips + f.reportTrips, &Figures::total);
        }
    });
}
