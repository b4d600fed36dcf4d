// Report R211 end to end against its floor, on a plant database holding one
// day and on one holding a year of a large plant (the same day in both), plus
// the screen path and the memory of a 1,000-row report. Prints the query plans
// of the report's statements first and the ratios last:
//   year / one day   (goal <= 1.2: the cost must not grow with history)
//   report / floor   (goal <= 3)
//   page change in the preview served from the page cache (no query, no generation)
#include "bench/BenchPlant.h"
#include "bench/BenchProgram.h"
#include "bench/OpenReport.h"
#include "bench/PairedRatio.h"
#include "bench/QueryPlans.h"
#include "framework/U_Preview7.h"
#include "platform/report/Element.h"
#include "platform/report/Viewer.h"
#include "reports/R211Statements.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>

#ifndef R211_BENCH_DATA_DIR
#define R211_BENCH_DATA_DIR "bench-data"
#endif

namespace {

using namespace bench;

// The one day that all three databases share: the year ends on it, the one-day database is cut to
// it and the 1,000-row plant consists of it. The memory run uses it too, which is why the parent
// process does not pass a date.
const QDate kLastDay(2026, 6, 30);
// First argument of the child process that measureMemory() starts from this same program; main()
// looks for it before doing anything else with the arguments.
const char *const kMemoryMode = "--r211-memory-run";

// One database with the login and the line to report on. The benchmarks receive pointers to these,
// so a Plant must live until the benchmarks have run.
struct Plant {
    QString name;
    PlantLogin login;
    ReportDay day;
};

// Kilobytes of a "VmHWM:" / "VmRSS:" line of /proc/self/status.
long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read in one go; a loop on atEnd() would
    // stop before the first line.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// --- benchmarks -------------------------------------------------------------

void reportToPdf(benchmark::State &state, const Plant *plant)
{
    // Connecting and building the report happen before the loop and are not timed. An iteration is
    // one complete run that writes to the same path as the one before.
    data::ModuleSession session(connectParameters(plant->login, plant->day.company));
    DayReport report(plant->day, session.connection());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r211.pdf"));
    for (auto _ : state)
        report.writePdf(pdf);
    // Read after the loop, so both counters describe the last run.
    state.counters["rows"] = report.rows().recordCount();
    state.counters["pages"] = report.page().cachedDocument()->pageCount();
}

// The same without the file: statements, per-row counts and page generation.
void reportPages(benchmark::State &state, const Plant *plant)
{
    data::ModuleSession session(connectParameters(plant->login, plant->day.company));
    DayReport report(plant->day, session.connection());
    int destinations = 0;
    // The counter is taken as a difference and divided by the iterations. If 5 iterations add 150
    // detail events, that is 30 rows per run; with 8 destinations, of which at most six count as
    // columns, count_queries_per_run becomes 30 * 6 = 180.
    const int eventsBefore = report.detailEvents();
    for (auto _ : state) {
        // Both halves of the run belong inside the loop: prepare() executes the statements and
        // generate() makes the pages, during which the per-row counts run.
        destinations = report.prepare();
        benchmark::DoNotOptimize(report.page().generate().get());
    }
    state.counters["destinations"] = destinations;
    // Q_Totais runs once per printed row and destination column.
    state.counters["count_queries_per_run"] =
        double(report.detailEvents() - eventsBefore) / double(state.iterations()) * std::min(destinations, 6);
}

// Times the floor's counterpart of reportPages(). The report is prepared once, untimed, because
// the floor is built from its rows, its destination order and its picture; prepare() therefore has
// to come before the floor is constructed.
void floorPages(benchmark::State &state, const Plant *plant)
{
    data::ModuleSession session(connectParameters(plant->login, plant->day.company));
    DayReport report(plant->day, session.connection());
    report.prepare();
    R211Floor floor(&session.connection(), report.rows(), report.destinationOrder(),
                    report.page().find<report::Image>(QStringLiteral("ppImage1"))->picture());
    for (auto _ : state) {
        floor.assemble(double(plant->day.line), plant->day.date);
        benchmark::DoNotOptimize(floor.page().generate().get());
    }
}

// Same set-up as floorPages(), but the timed step also writes the PDF, so its figure pairs with
// reportToPdf(). The counters come from the floor's own rows and pages, which lets a reader of the
// output see that both sides printed the same amount.
void floorToPdf(benchmark::State &state, const Plant *plant)
{
    data::ModuleSession session(connectParameters(plant->login, plant->day.company));
    DayReport report(plant->day, session.connection());
    report.prepare();
    R211Floor floor(&session.connection(), report.rows(), report.destinationOrder(),
                    report.page().find<report::Image>(QStringLiteral("ppImage1"))->picture());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state)
        floor.writePdf(double(plant->day.line), plant->day.date, pdf);
    state.counters["rows"] = floor.rows().recordCount();
    state.counters["pages"] = floor.page().cachedDocument()->pageCount();
}

// From the command to the first page painted in a new preview window.
void previewFirstPage(benchmark::State &state, const Plant *plant)
{
    data::ModuleSession session(connectParameters(plant->login, plant->day.company));
    DayReport report(plant->day, session.connection());
    // Set before the first prepare(), so the pages are made for the screen and not for a file.
    report.page().setDeviceType(report::DeviceType::Screen);
    for (auto _ : state) {
        // The statements are part of what the user waits for, so they are timed together with the
        // window.
        report.prepare();
        auto preview = std::make_unique<TCF_Preview7>();
        preview->ppViewer1->setReport(&report.page());
        preview->show();
        preview->NumEdit1Enter();
        // Asking for the page image makes the painted page part of the measured work, and
        // DoNotOptimize() keeps the compiler from dropping the result.
        benchmark::DoNotOptimize(preview->ppViewer1->currentPageImage().constBits());
        preview->close();
    }
}

// Moving to the next page (back to the first after the last) in an open preview.
void previewNextPage(benchmark::State &state, const Plant *plant)
{
    data::ModuleSession session(connectParameters(plant->login, plant->day.company));
    DayReport report(plant->day, session.connection());
    report.page().setDeviceType(report::DeviceType::Screen);
    report.prepare();
    TCF_Preview7 preview;
    preview.ppViewer1->setReport(&report.page());
    preview.show();
    preview.NumEdit1Enter();
    report::Viewer &viewer = *preview.ppViewer1;
    // Both baselines are taken after the first page has been shown, so what is added later can
    // only come from page changes.
    const int generations = report.page().generationCount();
    const int detailEvents = report.detailEvents();
    // With a single page there is nothing to turn to. SkipWithError() marks the run as failed, and
    // FigureReporter keeps failed runs out of its figures.
    if (viewer.pageCount() < 2) {
        state.SkipWithError("the report has a single page");
        return;
    }
    for (auto _ : state) {
        // Wraps around so that the loop can run for as many iterations as the library wants: with
        // 3 pages the viewer goes 2, 3, 1, 2 and so on.
        if (viewer.absolutePageNo() == viewer.pageCount())
            viewer.firstPage();
        else
            viewer.nextPage();
        benchmark::DoNotOptimize(viewer.currentPageImage().constBits());
    }
    // A fast figure would mean nothing if the pages were not served from the cache, so a new
    // generation or a new detail event turns the result into an error.
    if (report.page().generationCount() != generations || report.detailEvents() != detailEvents)
        state.SkipWithError("a page change generated the report again");
    state.counters["pages"] = viewer.pageCount();
    // This counter and the next are 0 in a good run; they are printed to show that the page
    // changes cost no generation.
    state.counters["generations"] = report.page().generationCount() - generations;
    state.counters["row_events"] = report.detailEvents() - detailEvents;
}

// --- figures and ratios -----------------------------------------------------

class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Collects one CPU time per benchmark, in milliseconds, while the console table is printed as
    // usual. The times are kept in cpuMs for printRatio(), which looks them up after all
    // benchmarks have finished.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            // The name as it was registered, such as "R211_report/year". The lookups in main() use
            // the same text.
            const std::string name = r.run_name.function_name;
            // A failed benchmark gets no entry, so its ratios print as not measured.
            if (r.error_occurred)
                continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            // Without repetitions this is the only figure. With them, the single runs overwrite
            // each other until the median arrives and replaces them; the medians set then keeps a
            // later single run from overwriting it. The adjusted time is already per iteration,
            // but in the benchmark's own unit.
            if (r.run_type == Run::RT_Iteration && !medians.count(name))
                cpuMs[name] = r.GetAdjustedCPUTime() * timeUnitToMs(r.time_unit);
            if (median) {
                cpuMs[name] = r.GetAdjustedCPUTime() * timeUnitToMs(r.time_unit);
                medians.insert(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpuMs;

private:
    // Factor from a benchmark's unit to milliseconds: 2500 in microseconds becomes 2500 * 1e-3 =
    // 2.5.
    static double timeUnitToMs(benchmark::TimeUnit u)
    {
        switch (u) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kMillisecond: return 1.0;
        case benchmark::kSecond: return 1e3;
        }
        return 1.0;
    }
    // Names whose entry in cpuMs is a median and must not be replaced by a single run.
    std::set<std::string> medians;
};

// Prints a divided by b and whether the result stays within the goal. It only reports; a missed
// goal does not change the exit code of the program.
void printRatio(const FigureReporter &figures, const char *label, const std::string &a, const std::string &b,
                double goal)
{
    const auto ia = figures.cpuMs.find(a), ib = figures.cpuMs.find(b);
    // An entry is missing when the benchmark failed or was filtered out on the command line. The
    // test for zero keeps the division below defined.
    if (ia == figures.cpuMs.end() || ib == figures.cpuMs.end() || ib->second <= 0) {
        out(QStringLiteral("  %1: not measured\n").arg(QLatin1String(label)));
        return;
    }
    const double ratio = ia->second / ib->second;
    // The goal is compared with the exact ratio and not with the two printed decimals, so 1.204
    // against a goal of 1.2 prints as 1.20 and still says NOT met.
    out(QStringLiteral("  %1: %2 ms / %3 ms = %4  (goal <= %5: %6)\n")
            .arg(QLatin1String(label))
            .arg(ia->second, 0, 'f', 2).arg(ib->second, 0, 'f', 2).arg(ratio, 0, 'f', 2).arg(goal, 0, 'f', 1)
            .arg(ratio <= goal ? QStringLiteral("met") : QStringLiteral("NOT met")));
}

// --- paired ratios --------------------------------------------------------------
// Interleaved pairs (bench/PairedRatio.h), on this thread's CPU clock.

void pairedRatio(const char *label, int rounds, const std::function<void()> &a, const std::function<void()> &b,
                 double goal)
{
    // This clock counts only the work of the calling thread, so waiting for the disk or for other
    // processes does not blur the ratio.
    out(bench::pairedRatio(label, rounds, a, b, goal, BenchClock::ThreadCpu));
}

void pairedRatios(const Plant &oneDay, const Plant &year, const Plant &thousand, int rounds)
{
    out(QStringLiteral("\nPaired ratios (CPU time of this thread, medians):\n"));
    {
        // Both reports stay open side by side for the whole block, since the rounds switch between
        // them.
        OpenReport day(oneDay.login, oneDay.day);
        OpenReport history(year.login, year.day);
        // Built from the year's report, so the pairs below compare the two ways of printing on the
        // same database and day.
        auto floor = history.floor();
        pairedRatio("report to PDF, year / one day", rounds, [&] { history.pdf(); }, [&] { day.pdf(); }, 1.2);
        pairedRatio("report without the file, year / one day", rounds, [&] { history.pages(); },
                    [&] { day.pages(); }, 1.2);
        pairedRatio("report / floor to PDF, year", rounds, [&] { history.pdf(); },
                    [&] { floor->writePdf(double(history.day.line), history.day.date, history.floorPdf()); }, 3.0);
        // pages() stands against assemble() plus generate(): both sides stop before a file is
        // written.
        pairedRatio("report / floor without the file, year", rounds, [&] { history.pages(); }, [&] {
            floor->assemble(double(history.day.line), history.day.date);
            floor->page().generate();
        }, 3.0);
    }
    {
        OpenReport large(thousand.login, thousand.day);
        auto floor = large.floor();
        // These rounds are much longer, so a quarter of them is run but never fewer than three: 21
        // rounds become 5, and 8 would give 2 and are raised to 3.
        pairedRatio("report / floor to PDF, 1,000 rows", std::max(3, rounds / 4), [&] { large.pdf(); },
                    [&] { floor->writePdf(double(large.day.line), large.day.date, large.floorPdf()); }, 3.0);
    }
}

// --- set-up -------------------------------------------------------------------

Plant preparePlant(const QString &name, const QString &path, const QDate &day)
{
    // The line is looked up in the database itself, so a changed seed or size needs no change
    // here.
    Plant p{name, freshLogin(path), busiestLine(path, day)};
    out(QStringLiteral("%1: %2, line %3 on %4, %5 openings\n")
            .arg(name, path).arg(p.day.line).arg(day.toString(Qt::ISODate)).arg(p.day.openings));
    return p;
}

void printPlans(const QString &path)
{
    const std::pair<const char *, QStringList> statements[] = {
        {"Q_Relatorio", r211::sqlRelatorio()},
        {"Q_SiglasCabecalho", r211::sqlSiglasCabecalho()},
        {"Q_Totais", r211::sqlTotais()},
        {"floor statement", floorStatement()},
    };
    // The plans show whether a statement finds the day through an index or scans the history,
    // which explains a year / one day ratio above its goal.
    out(QStringLiteral("\nEXPLAIN QUERY PLAN on the year database (statements as the driver translates them)\n"));
    for (const auto &[name, sql] : statements)
        out(QStringLiteral("%1:\n%2").arg(QLatin1String(name), queryPlan(path, sql)));
    out(QStringLiteral("\n"));
}

// The report's rows with their counts (pages generated once), and the
// floor's rows for the same day.
std::pair<std::vector<QString>, std::vector<QString>> reportAndFloorRows(const Plant &plant)
{
    data::ModuleSession session(connectParameters(plant.login, plant.day.company));
    DayReport report(plant.day, session.connection());
    // Has to run first: the rows and the destination order handed to the floor below come from
    // this run.
    report.prepare();
    // The counts reach the rows while the pages are generated, so without this call the texts
    // compared below would lack them.
    report.page().generate();
    // Only rows are compared here and no page of the floor is generated, so it gets an empty
    // picture.
    R211Floor floor(&session.connection(), report.rows(), report.destinationOrder(), {});
    floor.assemble(double(plant.day.line), plant.day.date);
    return {rowTexts(report.rows()), rowTexts(floor.rows())};
}

bool same(const char *what, const std::vector<QString> &a, const std::vector<QString> &b)
{
    // Two empty sets are treated as different, because a report without rows would otherwise pass
    // the check and be measured.
    const bool equal = a == b && !a.empty();
    out(QStringLiteral("%1: %2 and %3 rows, %4\n").arg(QLatin1String(what)).arg(a.size()).arg(b.size())
            .arg(equal ? QStringLiteral("identical") : QStringLiteral("DIFFERENT")));
    // Shows just the first pair that differs. When one list is merely the beginning of the other,
    // no pair differs and the row counts printed above tell the story.
    for (size_t i = 0; !equal && i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) {
            out(QStringLiteral("  %1\n  %2\n").arg(a[i], b[i]));
            break;
        }
    return equal;
}

// The report's rows must not depend on the history around the day, and the
// floor must print the same rows as the report.
bool checkSameRows(const Plant &oneDay, const Plant &year, const Plant &thousand)
{
    const auto day = reportAndFloorRows(oneDay);
    const auto history = reportAndFloorRows(year);
    const auto large = reportAndFloorRows(thousand);
    // The single & evaluates all three comparisons, so each prints its line even when another has
    // failed; && would stop at the first difference.
    return same("report rows, one-day and year database", day.first, history.first)
           & same("report and floor rows, year database", history.first, history.second)
           & same("report and floor rows, 1,000 rows", large.first, large.second);
}

// In a process of its own, so the peak is the report's and not the year's
// generation or the other benchmarks'.
int memoryRun(const QString &path, qint64 line, qint64 company)
{
    // The passwords come from the environment that measureMemory() prepares, since arguments can
    // be read in the process list. Path, line and company are not secret and come as arguments.
    const PlantLogin login{path, QStringLiteral("OPERADOR"), qEnvironmentVariable("R211_BENCH_USER_PASSWORD"),
                           qEnvironmentVariable("R211_ROLE_PASSWORD")};
    // Taken before the session opens, to show how much of the peak belongs to the program itself.
    const long before = statusKb("VmRSS:");
    data::ModuleSession session(connectParameters(login, company));
    DayReport report({line, company, kLastDay, 0}, session.connection());
    QTemporaryDir dir;
    report.writePdf(dir.filePath(QStringLiteral("r211.pdf")));
    // VmHWM is the highest resident size since the process started and never falls, so it can be
    // read after the PDF is done and still covers the moment of greatest use.
    std::printf("%d rows, %d pages, peak RSS %.1f MB (%.1f MB before the session)\n",
                report.rows().recordCount(), report.page().cachedDocument()->pageCount(),
                double(statusKb("VmHWM:")) / 1024.0, double(before) / 1024.0);
    return 0;
}

// Starts this same program in memory mode and returns the line it prints, or the text of its error
// output when it fails, so a failure here does not end the benchmark.
QString measureMemory(const Plant &plant)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("R211_BENCH_USER_PASSWORD"), plant.login.password);
    env.insert(QStringLiteral("R211_ROLE_PASSWORD"), plant.login.rolePassword);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kMemoryMode), plant.login.path, QString::number(plant.day.line),
                 QString::number(plant.day.company)});
    // No time limit: the default of 30 seconds could end the wait before a large report is done.
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("not measured: ") + QString::fromUtf8(child.readAllStandardError()).trimmed();
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

// The offscreen platform says this of every window shown; nothing to act on.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    // qFormatLogMessage() returns the text without a line end, so one is added.
    std::fputs(qFormatLogMessage(type, context, message).append(QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

}  // namespace

int main(int argc, char **argv)
{
    // Installed before the application object, so messages from the start of the platform plugin
    // already pass through it.
    qInstallMessageHandler(quietPlatform);
    BenchApplication app(argc, argv);
    // Five arguments are the program, the mode, the path, the line and the company. This branch
    // must stay ahead of the database set-up, or generating the data would count in the child's
    // peak memory.
    if (argc == 5 && qstrcmp(argv[1], kMemoryMode) == 0)
        return memoryRun(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong(),
                         QByteArray(argv[4]).toLongLong());

    // Removes the flags that the library knows from argv, such as a filter or a number of
    // repetitions.
    benchmark::Initialize(&argc, argv);
    const QString folder = qEnvironmentVariable("R211_BENCH_DATA", QStringLiteral(R211_BENCH_DATA_DIR));

    plantdb::DemoOptions yearOptions;
    yearOptions.seed = quint64(envInt("R211_BENCH_SEED", 211));
    yearOptions.size = plantdb::DemoSize::Large;
    yearOptions.days = 365;
    yearOptions.end = kLastDay;
    const QString yearPath = cachedDemoDatabase(folder, yearOptions);

    // Starts from the year's options, so seed, size and last day are the same and only the shape
    // of the day changes.
    plantdb::DemoOptions thousandOptions = yearOptions;
    thousandOptions.days = 1;
    thousandOptions.chambers = 1000;
    // 1,000 openings of 8 halves are 8,000 halves on a line: many rows with little in each, which
    // stresses the per-row work.
    thousandOptions.openingsPerLine = 1000;
    thousandOptions.halvesPerOpening = 8;
    const QString thousandPath = cachedDemoDatabase(folder, thousandOptions);

    QTemporaryDir dayDir;
    const QString dayPath = dayDir.filePath(QStringLiteral("one-day.db"));
    // Cut from the year database and not generated separately, so both hold the same day and
    // differ only in the history around it.
    extractDay(yearPath, dayPath, kLastDay);

    // Static because the registered benchmarks keep the addresses of these three objects.
    static Plant year = preparePlant(QStringLiteral("year"), yearPath, kLastDay);
    static Plant oneDay = preparePlant(QStringLiteral("one day"), dayPath, kLastDay);
    static Plant thousand = preparePlant(QStringLiteral("1,000 rows"), thousandPath, kLastDay);
    printPlans(yearPath);
    // Timing two reports with different contents would compare different work, so nothing is
    // measured after a difference.
    if (!checkSameRows(oneDay, year, thousand))
        return 1;

    // The names are keys: printRatio() below finds its figures by exactly these texts, and a name
    // changed in one place only makes the ratio print as not measured.
    benchmark::RegisterBenchmark("R211_report/one_day", reportToPdf, &oneDay)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_report/year", reportToPdf, &year)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_floor/one_day", floorToPdf, &oneDay)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_floor/year", floorToPdf, &year)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_report/1000_rows", reportToPdf, &thousand)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_floor/1000_rows", floorToPdf, &thousand)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_report_pages/one_day", reportPages, &oneDay)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_report_pages/year", reportPages, &year)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_floor_pages/one_day", floorPages, &oneDay)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_floor_pages/year", floorPages, &year)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_preview_first_page/year", previewFirstPage, &year)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("R211_preview_first_page/1000_rows", previewFirstPage, &thousand)
        ->Unit(benchmark::kMillisecond);
    // Uses the large plant because turning pages needs a report of at least two.
    benchmark::RegisterBenchmark("R211_preview_next_page/1000_rows", previewNextPage, &thousand)
        ->Unit(benchmark::kMillisecond);

    // Handed to the library as its display reporter, so it has to outlive the run; the ratios
    // below read the figures it collected.
    FigureReporter figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    benchmark::Shutdown();

    out(QStringLiteral("\nRatios of the figures above (CPU time per run, each measured at its own time):\n"));
    printRatio(figures, "report, year / one day", "R211_report/year", "R211_report/one_day", 1.2);
    printRatio(figures, "floor, year / one day", "R211_floor/year", "R211_floor/one_day", 1.2);
    printRatio(figures, "report / floor, year", "R211_report/year", "R211_floor/year", 3.0);
    printRatio(figures, "report / floor, one day", "R211_report/one_day", "R211_floor/one_day", 3.0);
    printRatio(figures, "report / floor, 1,000 rows", "R211_report/1000_rows", "R211_floor/1000_rows", 3.0);
    out(QStringLiteral("Without the PDF file (statements, per-row counts, page generation):\n"));
    printRatio(figures, "report, year / one day", "R211_report_pages/year", "R211_report_pages/one_day", 1.2);
    printRatio(figures, "report / floor, year", "R211_report_pages/year", "R211_floor_pages/year", 3.0);
    // Measured apart from the figures above. There, the two sides of a ratio ran at different
    // times, so a machine that slowed down in between would shift the result; interleaved pairs
    // share such changes.
    pairedRatios(oneDay, year, thousand, envInt("R211_BENCH_ROUNDS", 21));
    out(QStringLiteral("\nMemory of a 1,000-row report to PDF (own process): %1\n").arg(measureMemory(thousand)));
    return 0;
}
