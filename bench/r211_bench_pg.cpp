// Report R211 on a PostgreSQL plant server (the cluster named by R211_PG_URL;
// scripts/bench.sh --server postgres starts one):
//   - a year of the large demo plant loaded in bulk, and a one-day database
//     holding that year's last day (the same rows);
//   - a 600-opening day (one line, 600 chambers of about 100 halves) in a
//     database of its own;
//   - year / one day, and report / floor on each of the three databases,
//     measured as interleaved pairs on the wall clock (the work is in the
//     server's processes, not this thread);
//   - N = 1, 4, 16 r211-export processes running the day's report in a loop
//     while a writer hangs halves in its own short transactions: reports per
//     second, the 95th-percentile report time and the writer's slowest insert.
#include "bench/BenchPlant.h"
#include "bench/BenchProgram.h"
#include "bench/OpenReport.h"
#include "bench/PairedRatio.h"
#include "bench/ServerDay.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"
#include "platform/db/ServerValues.h"
#include "platform/db/postgres/PgUtil.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgLogins.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#ifndef R211_EXPORT_PATH
// A bare name is searched in PATH when QProcess starts it; the build can define a full path
// instead.
#define R211_EXPORT_PATH "r211-export"
#endif

namespace {

using namespace bench;
using db::postgres::PgAdmin;
using db::postgres::PgLogins;

// Last day of the generated year and the day of the 600-opening database; the reports are run for
// it.
const QDate kLastDay(2026, 6, 30);
// The account the reports log in with. It is added to both generated databases and admitted
// separately to the one-day copy.
const QString kUser = QStringLiteral("BENCH_LEITOR");

// Works on a copy, so the caller's order stays. The rank is rounded to the nearest: for 20 values
// and p = 0.95, 0.95 * 19 + 0.5 = 18.55 gives index 18, the 19th smallest. No values give 0.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// --- the plants -----------------------------------------------------------------

const char *const kDayTables[][2] = {
    {"ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM"}, {"ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA"},
    {"ZARKO_PEC", "HISTORICO_ANOMALIA"}, {"ZARKO_PEC", "REGISTRO_ABATE"}, {"ZARKO_PEC", "LOTE_ABATE"}};

QString stored(const char *schema, const char *table)
{
    return PgAdmin::storedTableName(QString::fromLatin1(schema), QString::fromLatin1(table));
}

// A copy of the year database that keeps, of the slaughter days, only `day`.
void makeOneDay(const QString &cluster, const QString &year, const QString &oneDay, const QDate &day)
{
    // PostgreSQL copies a template only while no other session is connected to it, and not inside
    // a transaction, so this runs on the cluster's own connection and before the transaction
    // below.
    PgAdmin(cluster).exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                              .arg(db::quoteIdentifier(oneDay), db::quoteIdentifier(year)));
    PgAdmin admin(db::postgres::withDatabase(cluster, oneDay));
    // The indices follow the order of kDayTables; rearranging that table would silently delete
    // from the wrong ones.
    const QString item = stored(kDayTables[0][0], kDayTables[0][1]), opening = stored(kDayTables[1][0], kDayTables[1][1]),
                  anomaly = stored(kDayTables[2][0], kDayTables[2][1]), record = stored(kDayTables[3][0], kDayTables[3][1]),
                  lot = stored(kDayTables[4][0], kDayTables[4][1]);
    // One transaction for all deletions, ordered by what each needs to find its rows. Items carry
    // no date and are matched through their opening, so they go before the openings. Anomalies and
    // records are then judged by the items that remain, and lots by the records that remain.
    admin.begin();
    admin.exec(QStringLiteral("DELETE FROM %1 i USING %2 h WHERE h.\"ID_HISTORICO_ABERTURA_CAMARA\" = i.\"ID_HISTORICO_ABERTURA_CAMARA\""
                              " AND h.\"DATA_ABATE\" <> $1").arg(item, opening), {day.startOfDay()});
    admin.exec(QStringLiteral("DELETE FROM %1 WHERE \"DATA_ABATE\" <> $1").arg(opening), {day.startOfDay()});
    admin.exec(QStringLiteral("DELETE FROM %1 a WHERE NOT EXISTS (SELECT 1 FROM %2 i WHERE i.\"ID_REGISTRO_ABATE\" = a.\"ID_REGISTRO_ABATE\")")
                   .arg(anomaly, item));
    admin.exec(QStringLiteral("DELETE FROM %1 r WHERE NOT EXISTS (SELECT 1 FROM %2 i WHERE i.\"ID_REGISTRO_ABATE\" = r.\"ID_REGISTRO_ABATE\")")
                   .arg(record, item));
    admin.exec(QStringLiteral("DELETE FROM %1 l WHERE NOT EXISTS (SELECT 1 FROM %2 r WHERE r.\"ID_LOTE_ABATE\" = l.\"ID_LOTE_ABATE\")")
                   .arg(lot, record));
    admin.commit();
    // VACUUM cannot run inside a transaction, hence after the commit. FULL rewrites the tables, so
    // the copy does not keep the year's size on disk, and ANALYZE gives the planner figures for
    // one day.
    admin.exec(QStringLiteral("VACUUM FULL ANALYZE"));
    // Privileges on the database itself are not copied from a template, so the user is admitted to
    // the copy here.
    PgLogins(admin).allowLogin(kUser);
}

// Whether two runs of the day's report agree: the same rows, and the same
// total under every destination heading both show. The destination list has
// no ORDER BY, so which destinations head the columns, and in what order,
// follows each database's plan.
struct ReportRow {
    // The row without its destination columns, as name=value texts; rows are sorted and matched by
    // it.
    QString fields;
    std::map<QString, QString> totals;  // heading -> total
};

std::vector<ReportRow> reportRows(dataset::ClientDataSet &ds)
{
    std::vector<ReportRow> rows;
    for (ds.first(); !ds.eof(); ds.next()) {
        ReportRow row;
        QStringList cells;
        for (int i = 0; i < ds.fieldCount(); ++i) {
            const QString name = ds.field(i).name();
            // The name has 9 letters, so the rest is the column number: CABECALHO3 is paired with
            // TOTAL3 and stored under the heading's text. TOTAL with one more character is left
            // out of the cells because it is already stored here; a longer name such as TOTAL12
            // would stay among them.
            if (name.startsWith(QLatin1String("CABECALHO")))
                row.totals[ds.field(i).asString()] = ds.fieldByName(QStringLiteral("TOTAL") + name.mid(9)).asString();
            else if (!name.startsWith(QLatin1String("TOTAL")) || name.size() != 6)
                cells << name + QLatin1Char('=') + ds.field(i).asString();
        }
        row.fields = cells.join(QLatin1Char('|'));
        rows.push_back(std::move(row));
    }
    ds.first();
    // Brings both reports into the same order, so that sameReport() can compare them index by
    // index.
    std::sort(rows.begin(), rows.end(), [](const ReportRow &a, const ReportRow &b) { return a.fields < b.fields; });
    return rows;
}

bool sameReport(dataset::ClientDataSet &a, dataset::ClientDataSet &b)
{
    const auto x = reportRows(a), y = reportRows(b);
    if (x.size() != y.size())
        return false;
    for (size_t r = 0; r < x.size(); ++r) {
        if (x[r].fields != y[r].fields) {
            out(QStringLiteral("row differs:\n  %1\n  %2\n").arg(x[r].fields, y[r].fields));
            return false;
        }
        // Totals are compared by heading, not by column. With A = 5 and B = 3 on one side and A =
        // 5 and C = 1 on the other, only A is compared and the rows agree.
        for (const auto &[heading, total] : x[r].totals)
            if (y[r].totals.count(heading) && y[r].totals.at(heading) != total) {
                out(QStringLiteral("%1: %2 / %3 in %4\n").arg(heading, total, y[r].totals.at(heading), x[r].fields));
                return false;
            }
    }
    return true;
}

// --- interleaved pairs -------------------------------------------------------------

void pairedRatio(const QString &label, int rounds, const std::function<void()> &a, const std::function<void()> &b,
                 double goal)
{
    out(bench::pairedRatio(label.toUtf8().constData(), rounds, a, b, goal, BenchClock::Wall));
}

// Report / floor on one database, to PDF and without the file.
void reportToFloor(OpenReport &report, const QString &database, int rounds)
{
    const ReportDay &day = report.day;
    // Taken from the open report, so both sides of the pairs work on the same database, line and
    // day.
    auto floor = report.floor();
    pairedRatio(QStringLiteral("report / floor to PDF, %1").arg(database), rounds, [&] { report.pdf(); },
                [&] { floor->writePdf(double(day.line), day.date, report.floorPdf()); }, 2.0);
    pairedRatio(QStringLiteral("report / floor without the file, %1").arg(database), rounds, [&] { report.pages(); },
                [&] {
                    // The counterpart of pages(): data and pages, but no file.
                    floor->assemble(double(day.line), day.date);
                    floor->page().generate();
                },
                2.0);
}

// --- sessions under a writer ----------------------------------------------------------

struct Writer {
    // The one field both threads touch while the writer runs, hence atomic. The others belong to
    // the writer and may be read only after its thread has been joined.
    std::atomic<bool> stop{false};
    int halves = 0;
    double slowestMs = 0;
    QString failure;
};

void writeHalves(const QString &target, const QDate &day, Writer &w)
{
    // An exception that left the thread's function would end the whole program, so its text is
    // kept in failure and printed with the results.
    try {
        PgAdmin admin(target);
        // One row holds all the loop needs: the day's opening with the lowest id, an existing lot,
        // and the highest record and item ids in use.
        const auto first = admin.select(
            QStringLiteral("SELECT h.\"ID_HISTORICO_ABERTURA_CAMARA\", (SELECT min(\"ID_LOTE_ABATE\") FROM %3),"
                           " (SELECT max(\"ID_REGISTRO_ABATE\") FROM %2), (SELECT max(\"ID_HISTORICO_ABERTURA_CAMARA_ITEM\") FROM %4)"
                           " FROM %1 h WHERE h.\"DATA_ABATE\" = $1 ORDER BY 1 LIMIT 1")
                .arg(stored("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA"), stored("ZARKO_PEC", "REGISTRO_ABATE"),
                     stored("ZARKO_PEC", "LOTE_ABATE"), stored("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM")),
            {day.startOfDay()});
        const QVariant opening = first.at(0)[0], lot = first.at(0)[1];
        // Numbering goes on from the highest ids found, without a sequence, so two writers on one
        // database would collide.
        qint64 record = first.at(0)[2].toLongLong(), item = first.at(0)[3].toLongLong();
        while (!w.stop) {
            QElapsedTimer t;
            t.start();
            ++record;
            // Both inserts are one statement and so one short transaction: a report sees the
            // record and its item together or neither. BANDA alternates with the record's number:
            // 101 gives 2 and 102 gives 1.
            admin.exec(QStringLiteral("WITH r AS (INSERT INTO %1 (\"ID_REGISTRO_ABATE\", \"ID_LOTE_ABATE\") VALUES ($1, $2)"
                                      " RETURNING \"ID_REGISTRO_ABATE\") INSERT INTO %2 (\"ID_HISTORICO_ABERTURA_CAMARA_ITEM\","
                                      " \"ID_HISTORICO_ABERTURA_CAMARA\", \"ID_REGISTRO_ABATE\", \"BANDA\")"
                                      " SELECT $3, $4, r.\"ID_REGISTRO_ABATE\", $5 FROM r")
                           .arg(stored("ZARKO_PEC", "REGISTRO_ABATE"), stored("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM")),
                       {record, lot, ++item, opening, int(record % 2) + 1});
            w.slowestMs = std::max(w.slowestMs, double(t.nsecsElapsed()) / 1e6);
            ++w.halves;
            // The pause comes after the time has been taken, so it limits the load to fewer than
            // 200 halves a second without counting as a slow insert.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } catch (const std::exception &e) {
        w.failure = QString::fromUtf8(e.what());
    }
}

// Keeps the given number of export processes busy for about the given seconds while one writer
// thread inserts, then prints the rates. The reports are separate processes, so each brings its
// own start and login, and this thread only starts them and collects their ends.
void sessionsUnderWriter(const QString &target, const PlantLogin &login, const ReportDay &day, int sessions,
                         int seconds)
{
    Writer writer;
    // Target and date are copied into the thread, but the Writer is shared by reference, so it
    // must exist until the join below.
    std::thread writerThread(writeHalves, target, day.date, std::ref(writer));
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("R211_PASSWORD"), login.password);
    env.insert(QStringLiteral("R211_ROLE_PASSWORD"), login.rolePassword);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Held by pointer because a QProcess can be neither copied nor moved when the vector grows.
    std::vector<std::unique_ptr<QProcess>> procs;
    // The braces hold a size and not an element, since a number does not convert to QElapsedTimer:
    // 4 sessions give 4 timers.
    std::vector<QElapsedTimer> started{size_t(sessions)};
    std::vector<double> times;
    int failures = 0;
    QElapsedTimer clock;
    clock.start();
    const auto launch = [&](int s) {
        procs[size_t(s)]->setProcessEnvironment(env);
        // The timer starts before the process, so a report's time includes loading the program and
        // logging in.
        started[size_t(s)].start();
        // The passwords are passed in the environment set above, not as arguments. Each session
        // writes a PDF of its own, so parallel processes do not overwrite each other's file.
        procs[size_t(s)]->start(QStringLiteral(R211_EXPORT_PATH),
                                {"--server", login.path, "--user", login.user, "--company", QString::number(day.company),
                                 "--line", QString::number(day.line), "--date", day.date.toString(Qt::ISODate),
                                 "--pdf", dir.filePath(QStringLiteral("r%1.pdf").arg(s))});
    };
    for (int s = 0; s < sessions; ++s) {
        procs.push_back(std::make_unique<QProcess>());
        launch(s);
    }
    // Number of sessions that will still be started again or are still at work; the loop ends when
    // the last one has finished after the time limit.
    int running = sessions;
    while (running > 0) {
        for (int s = 0; s < sessions; ++s) {
            QProcess &p = *procs[size_t(s)];
            // Each process gets at most 5 ms of waiting per turn. A session that has ended for
            // good is skipped, otherwise its report would be counted again.
            if (p.state() == QProcess::NotRunning || !p.waitForFinished(5))
                continue;
            // Taken when the end is noticed, which with 16 sessions can be some 75 ms after it
            // happened, one turn of the 15 others.
            times.push_back(double(started[size_t(s)].nsecsElapsed()) / 1e6);
            failures += p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? 0 : 1;
            p.readAll();
            // The limit is checked when a report ends, so nothing is cut off: with 20 seconds, a
            // report ending at 19.9 is followed by one more.
            if (clock.elapsed() < seconds * 1000)
                launch(s);
            else
                --running;
        }
    }
    // The rate is divided by the time that really passed, including the reports that ran beyond
    // the limit.
    const double elapsed = double(clock.elapsed()) / 1000.0;
    // The writer is stopped after the last report, so all of them ran under its load. The join
    // must come before its figures are read.
    writer.stop = true;
    writerThread.join();
    out(QStringLiteral("  N = %1: %2 reports in %3 s, %4 reports/s, p95 %5 ms, median %6 ms, %7 failed;"
                       " writer: %8 halves, slowest insert %9 ms%10\n")
            .arg(sessions).arg(times.size()).arg(elapsed, 0, 'f', 1).arg(double(times.size()) / elapsed, 0, 'f', 2)
            .arg(percentile(times, 0.95), 0, 'f', 0).arg(median(times), 0, 'f', 0).arg(failures)
            .arg(writer.halves).arg(writer.slowestMs, 0, 'f', 1)
            .arg(writer.failure.isEmpty() ? QString() : QStringLiteral(" (failed: %1)").arg(writer.failure)));
}

}  // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);
    return runOnCluster("r211_bench_pg", [](const QString &cluster) {
        const QString yearName = QStringLiteral("bench_year"), dayName = QStringLiteral("bench_day"),
                      busyName = QStringLiteral("bench_busy_day");
        // Databases left by a run that was interrupted would make the creation below fail, so they
        // are dropped first.
        for (const QString &n : {busyName, dayName, yearName})
            PgAdmin::dropDatabase(cluster, n);
        const QString busyTarget = db::postgres::withDatabase(cluster, busyName);
        const QString year = db::postgres::withDatabase(cluster, yearName);
        const QString oneDay = db::postgres::withDatabase(cluster, dayName);
        // The passwords are generated for this run. The path stays empty here and is filled in
        // below, once per database.
        const PlantLogin login{QString(), kUser, plantdb::generatePassword(), plantdb::generatePassword()};

        plantdb::DemoOptions options;
        options.seed = quint64(envInt("R211_BENCH_SEED", 211));
        options.size = plantdb::DemoSize::Large;
        options.days = envInt("R211_BENCH_DAYS", 365);
        options.end = kLastDay;
        QElapsedTimer load;
        load.start();
        {
            // The block ends the store's life before makeOneDay() copies this database, which
            // needs it free of sessions.
            auto store = plantdb::PlantStore::create(year, login.rolePassword, {}, true);
            store->generateDemo(options);
            store->addUser(kUser, login.password);
            // The line, and with it the company, is chosen after the load, so the user is granted
            // both.
            for (qint64 company : {1, 2})
                store->grantCompany(kUser, company);
        }
        out(QStringLiteral("year database: %1 days of the large demo plant loaded in %2 s\n")
                .arg(options.days).arg(double(load.elapsed()) / 1000.0, 0, 'f', 1));
        load.restart();
        makeOneDay(cluster, yearName, dayName, kLastDay);
        out(QStringLiteral("one-day database (%1) copied and cut in %2 s\n")
                .arg(kLastDay.toString(Qt::ISODate)).arg(double(load.elapsed()) / 1000.0, 0, 'f', 1));

        load.restart();
        {
            // Shares the seed and the last day with the year but not its size. 600 openings of 100
            // halves are 60,000 halves on a line: many halves per row, so the counting weighs more
            // than the printing.
            plantdb::DemoOptions busy;
            busy.seed = options.seed;
            busy.days = 1;
            busy.end = kLastDay;
            busy.chambers = 600;
            busy.openingsPerLine = 600;
            busy.halvesPerOpening = 100;
            auto store = plantdb::PlantStore::create(busyTarget, login.rolePassword, {}, true);
            store->generateDemo(busy);
            store->addUser(kUser, login.password);
            for (qint64 company : {1, 2})
                store->grantCompany(kUser, company);
        }
        const ReportDay busyDay = busiestServerLine(busyTarget, kLastDay);
        out(QStringLiteral("600-opening database loaded in %1 s: line %2 of company %3 on %4, %5 openings\n")
                .arg(double(load.elapsed()) / 1000.0, 0, 'f', 1).arg(busyDay.line).arg(busyDay.company)
                .arg(busyDay.date.toString(Qt::ISODate)).arg(busyDay.openings));

        // The same user and passwords work on all three databases; only the path differs.
        PlantLogin yearLogin = login, dayLogin = login, busyLogin = login;
        yearLogin.path = year;
        dayLogin.path = oneDay;
        busyLogin.path = busyTarget;
        // Chosen once, on the year, and used for both databases, because the copy holds the same
        // last day.
        const ReportDay day = busiestServerLine(year, kLastDay);
        out(QStringLiteral("line %1 of company %2 on %3: %4 openings\n")
                .arg(day.line).arg(day.company).arg(day.date.toString(Qt::ISODate)).arg(day.openings));

        const int rounds = envInt("R211_BENCH_ROUNDS", 21);
        out(QStringLiteral("\nPaired ratios (wall clock, medians):\n"));
        {
            OpenReport history(yearLogin, day);
            OpenReport single(dayLogin, day);
            // Checked before anything is timed: a ratio between reports with different contents
            // would say nothing about the history.
            if (!sameReport(history.report.rows(), single.report.rows()))
                throw std::runtime_error("the year and the one-day database give different rows");
            pairedRatio(QStringLiteral("report to PDF, year / one day"), rounds, [&] { history.pdf(); },
                        [&] { single.pdf(); }, 1.2);
            pairedRatio(QStringLiteral("report without the file, year / one day"), rounds, [&] { history.pages(); },
                        [&] { single.pages(); }, 1.2);
            reportToFloor(history, QStringLiteral("year"), rounds);
            reportToFloor(single, QStringLiteral("one day"), rounds);
        }
        {
            OpenReport busy(busyLogin, busyDay);
            // Far fewer rounds than above by default, since a single run on this day takes much
            // longer.
            reportToFloor(busy, QStringLiteral("600-opening day"), envInt("R211_BENCH_BUSY_ROUNDS", 5));
        }

        const int seconds = envInt("R211_BENCH_SECONDS", 20);
        out(QStringLiteral("\nr211-export processes in a loop on the year database (PDF), while a writer hangs halves:\n"));
        // Comes after the paired ratios because the halves the writer adds stay in the year
        // database. Each count of sessions gets a new writer and the full time, so the three take
        // at least a minute with the default of 20 seconds.
        for (int n : {1, 4, 16})
            sessionsUnderWriter(year, yearLogin, day, n, seconds);
        // Reached only when nothing above has thrown; otherwise the databases stay until the next
        // run drops them at its start.
        for (const QString &n : {busyName, dayName, yearName})
            PgAdmin::dropDatabase(cluster, n);
    });
}
