// The figures across days against the data they read, on the year-sized demo
// plant: a year's trend of the busiest line (figures only, and to PDF) against
// one statement joining that year's halves of the line with their records
// (the floor), as paired ratios in one run; then 30 and 90 days and the year
// each against its own floor (the cost should grow as the range does), and
// the year's trend in pieces. On the SQLite file by default (the database
// cached in build/bench-data, as r211_bench_report keeps it); on a PostgreSQL
// cluster when R211_PG_URL names one (scripts/bench.sh --server postgres
// --trend). With R211_BENCH_THREE_YEARS set, also three years of every line
// of the company against their floor (SQLite: a three-year database generated
// into the cache once, about 700 MB).
#include "bench/BenchPlant.h"
#include "bench/BenchProgram.h"
#include "bench/OpenReport.h"
#include "bench/PairedRatio.h"
#include "bench/QueryPlans.h"
#include "bench/ServerDay.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/db/postgres/PgDialect.h"
#include "platform/db/postgres/PgUtil.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"
#include "reports/R211Statements.h"
#include "reports/R211Trend.h"
#include "platform/report/PagePainter.h"
#include "reports/R211TrendChart.h"

#include "platform/db/Query.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QImage>
#include <QPainter>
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
        r211::writeTrendPdf(r211::TrendModel(data), dir.filePath(QStringLiteral("trend.pdf")),
                            QDateTime::currentDateTime());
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

// Where a year's trend spends its time: the grouped figures statement alone
// (every row fetched), the whole read (the openings, the halves, the
// destinations' order asked of the first days), the chart drawn alone, and the chart
// with the table's pages written to PDF. Medians of the rounds on the run's clock.
void breakdown(OpenTrend &trend, int rounds, BenchClock clock)
{
    const auto median = [&](const std::function<void()> &work) {
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i)
            times.push_back(timeMs(work, clock));
        return bench::median(times);
    };
    const r211::TrendRequest &r = trend.request;
    const double statement = median([&] {
        db::Query q(&trend.session.connection());
        q.setSql(r211::sqlTrendHalves());
        q.param(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(r.company);
        q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(*r.line);
        q.param(QStringLiteral("DATA_INICIAL")).setAsDate(r.from);
        q.param(QStringLiteral("DATA_FINAL")).setAsDate(r.to);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
        }
    });
    r211::TrendData data;
    const double read = median([&] { data = trend.read(); });
    const double chart = median([&] {
        // The model worked out and the first page (heading, chart, table) laid out and painted.
        const r211::TrendModel model(data);
        const report::Document doc = r211::trendDocument(model, QDateTime::currentDateTime());
        QImage image(2480, 3508, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        report::paintPage(painter, doc, doc.pages.front(), QRectF(0, 0, image.width(), image.height()));
    });
    const double pdf = median([&] {
        r211::writeTrendPdf(r211::TrendModel(data), trend.dir.filePath(QStringLiteral("pieces.pdf")),
                            QDateTime::currentDateTime());
    });
    out(QStringLiteral("\nA year's trend in pieces (%7, medians of %1 rounds):\n"
                       "  halves statement alone (the whole range at once): %2 ms\n"
                       "  the whole read (openings, halves, the destinations' order, the days assembled): %5 ms\n"
                       "  chart alone (A4 landscape at 300 dpi, to an image): %3 ms\n"
                       "  chart and table pages to PDF: %4 ms\n")
            .arg(rounds).arg(statement, 0, 'f', 0).arg(chart, 0, 'f', 0).arg(pdf, 0, 'f', 0).arg(read, 0, 'f', 0)
            .arg(clock == BenchClock::Wall ? QStringLiteral("wall clock") : QStringLiteral("thread CPU")));
}

// The floor: one statement joining the range's halves of the line (or of
// every line of the company) with their records, counted; on the trend's
// session.
struct Floor {
    Floor(db::Connection *connection, const r211::TrendRequest &request) : connection(connection), request(request) {}
    // Prepared for each run, as the trend prepares its statements for each
    // read: kept prepared, the server gives it a generic plan after its fifth
    // run (planned for 36 openings, by index look-ups), which reads a year of
    // halves in three to four times the time of the plan made for its values.
    qint64 halves()
    {
        db::Query q(connection);
        q.setSql(QStringList{
            QStringLiteral("SELECT COUNT(1) METADES"),
            QStringLiteral("  FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA H"),
            QStringLiteral("  JOIN ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM HI"),
            QStringLiteral("    ON HI.ID_HISTORICO_ABERTURA_CAMARA = H.ID_HISTORICO_ABERTURA_CAMARA"),
            QStringLiteral("  JOIN ZARKO_PEC.REGISTRO_ABATE R"),
            QStringLiteral("    ON R.ID_REGISTRO_ABATE = HI.ID_REGISTRO_ABATE"),
            QStringLiteral(" WHERE H.ID_LINHA_PRODUCAO IN (SELECT LP.ID_LINHA_PRODUCAO"),
            QStringLiteral("                                 FROM ZARKO_PCP.LINHA_PRODUCAO LP"),
            QStringLiteral("                                WHERE LP.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("                                  AND LP.ID_LINHA_PRODUCAO = NVL(:ID_LINHA_PRODUCAO, LP.ID_LINHA_PRODUCAO))"),
            QStringLiteral("   AND H.DATA_ABATE BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        });
        q.param(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(request.company);
        if (request.line)
            q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(*request.line);
        else
            q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setNull(db::ParamType::Float);
        q.param(QStringLiteral("DATA_INICIAL")).setAsDate(request.from);
        q.param(QStringLiteral("DATA_FINAL")).setAsDate(request.to);
        q.open();
        q.first();
        return q.fieldByName(QStringLiteral("METADES")).asInteger();
    }
    db::Connection *connection;
    r211::TrendRequest request;
};

QString clockName(BenchClock clock)
{
    return clock == BenchClock::Wall ? QStringLiteral("wall clock") : QStringLiteral("thread CPU");
}

// A trend's figures against the floor of its own range, paired.
QString againstFloor(const char *label, OpenTrend &trend, int rounds, BenchClock clock)
{
    Floor floor(&trend.session.connection(), trend.request);
    const qint64 halves = floor.halves();
    return QStringLiteral("  %1 (%2 halves)\n").arg(QLatin1String(label)).arg(halves)
           + pairedRatio("    figures only / the floor", rounds, [&] { trend.read(); }, [&] { floor.halves(); }, 3.0,
                         clock);
}

void measure(const PlantLogin &login, const ReportDay &day, BenchClock clock)
{
    out(QStringLiteral("line %1 of company %2, %3 openings on %4\n")
            .arg(day.line).arg(day.company).arg(day.openings).arg(day.date.toString(Qt::ISODate)));
    const r211::TrendRequest year{double(day.company), double(day.line), kLastDay.addDays(-364), kLastDay};
    OpenTrend trend(login, day, year);
    Floor floor(&trend.session.connection(), year);
    const int rounds = envInt("R211_BENCH_ROUNDS", 7);
    out(QStringLiteral("\nA year of the line against one statement joining its %1 halves with their records "
                       "(%2, medians of %3 rounds):\n")
            .arg(floor.halves()).arg(clockName(clock)).arg(rounds));
    out(pairedRatio("trend of a year, figures only / the floor", rounds, [&] { trend.read(); },
                    [&] { floor.halves(); }, 3.0, clock));
    out(pairedRatio("trend of a year to PDF / the floor", rounds, [&] { trend.pdf(); }, [&] { floor.halves(); },
                    4.0, clock));
    // The cost against the range: each range's figures against its own floor.
    const int growthRounds = std::max(3, rounds / 2);
    out(QStringLiteral("\nThe cost against the range (%1, medians of %2 rounds):\n").arg(clockName(clock)).arg(growthRounds));
    for (const int days : {30, 90}) {
        OpenTrend part(login, day, {double(day.company), double(day.line), kLastDay.addDays(1 - days), kLastDay});
        out(againstFloor(qPrintable(QStringLiteral("%1 days of the line").arg(days)), part, growthRounds, clock));
    }
    out(againstFloor("365 days of the line", trend, growthRounds, clock));
    breakdown(trend, 3, clock);
}

void threeYears(const PlantLogin &login, const ReportDay &day, BenchClock clock)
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
    out(againstFloor("three years of every line of the company", trend, 3, clock));
}

// The server's plan of the figures statement for a year of the line, run as
// the administrator on the plant's tables behind the role's views (each view
// adds only its gate, evaluated once per statement), planned as the module's
// sessions plan it: no parallel workers (the gate's function is not parallel
// safe, so no statement over the views gets them), no JIT, and the module's
// page cost.
void printServerPlan(const QString &target, const ReportDay &day)
{
    db::sql::ServerNames names;
    for (const char *schema : {"ZARKO", "ZARKO_FIS", "ZARKO_MAT", "ZARKO_PCP", "ZARKO_PEC"})
        names.schemas.insert(QString::fromLatin1(schema));
    for (const char *table : {"ZARKO_FIS.EMPRESA", "ZARKO_PCP.LINHA_PRODUCAO", "ZARKO_MAT.CAMARA",
                              "ZARKO_PEC.DESTINO_ABATE", "ZARKO_PEC.LOTE_ABATE", "ZARKO_PEC.REGISTRO_ABATE",
                              "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA", "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM",
                              "ZARKO_PEC.HISTORICO_ANOMALIA"})
        names.tables.insert(QString::fromLatin1(table));
    const db::sql::Translation t =
        db::postgres::translate(r211::sqlTrendHalves().join(QLatin1Char('\n')), names);
    static const QRegularExpression view(QStringLiteral("\"(ZARKO\\w*)\"\\.\"(\\w+)\""));
    QString sql = t.sql;
    sql.replace(view, QStringLiteral("sys_data.\"\\1.\\2\""));
    std::vector<QVariant> values;
    for (const QString &name : t.parameters) {
        if (name == QLatin1String("CODIGO_EMPRESA"))
            values.emplace_back(day.company);
        else if (name == QLatin1String("ID_LINHA_PRODUCAO"))
            values.emplace_back(day.line);
        else if (name == QLatin1String("DATA_INICIAL"))
            values.emplace_back(QDateTime(kLastDay.addDays(-364), QTime(0, 0)));
        else
            values.emplace_back(QDateTime(kLastDay, QTime(0, 0)));
    }
    auto admin = db::postgres::connectTo(target);
    for (const char *setting : {"SET max_parallel_workers_per_gather = 0", "SET jit = off", "SET random_page_cost = 1.1"})
        db::postgres::run(admin.get(), QString::fromLatin1(setting));
    auto r = db::postgres::run(admin.get(), QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + sql, values);
    out(QStringLiteral("EXPLAIN ANALYZE of the figures statement (administrator, the plant's tables, planned as "
                       "the module's sessions plan: no parallel workers, no JIT):\n"));
    for (int i = 0; i < PQntuples(r.get()); ++i)
        out(QStringLiteral("  %1\n").arg(QString::fromUtf8(PQgetvalue(r.get(), i, 0))));
}

int onFile()
{
    const QString folder = qEnvironmentVariable("R211_BENCH_DATA", QStringLiteral(R211_BENCH_DATA_DIR));
    const QString yearPath = cachedDemoDatabase(folder, demoOptions(365));
    const PlantLogin login = freshLogin(yearPath);
    out(QStringLiteral("EXPLAIN QUERY PLAN of the figures statement (as the driver translates it):\n%1\n")
            .arg(queryPlan(yearPath, r211::sqlTrendHalves())));
    measure(login, busiestLine(yearPath, kLastDay), BenchClock::ThreadCpu);
    if (!qEnvironmentVariableIsEmpty("R211_BENCH_THREE_YEARS")) {
        const QString path = cachedDemoDatabase(folder, demoOptions(3 * 365));
        threeYears(freshLogin(path), busiestLine(path, kLastDay), BenchClock::ThreadCpu);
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
        printServerPlan(target, day);
        measure(login, day, BenchClock::Wall);
        if (days > 365)
            threeYears(login, day, BenchClock::Wall);
    });
}

}  // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);
    return qEnvironmentVariableIsEmpty("R211_PG_URL") ? onFile() : onServer();
}
