#pragma once
// The report as the benchmarks run it: the module's session on a plant
// database (data::ModuleSession, as DBSyncXE leaves it: role on, NLS set,
// company selected), the widget-free run of one day on its connection
// (r211::ReportRun, as the window runs it), and both held open with a warm
// cache for the paired ratios.
#include "bench/BenchPlant.h"
#include "bench/R211Floor.h"
#include "data/ModuleSession.h"
#include "reports/R211Run.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace bench {

// The login and the day's company as the host hands them to the module.
plantsession::ConnectParameters connectParameters(const PlantLogin &login, qint64 company);

// The report of one day on a session's connection, counting its detail lines.
class DayReport {
public:
    // Throws when the window would not offer the day's line.
    DayReport(const ReportDay &day, db::Connection &connection);

    // The run's steps before the output; returns the number of destinations.
    int prepare() { return m_run.prepare(double(m_day.line), m_day.date); }
    // The run up to the output, then the pages written as PDF.
    void writePdf(const QString &path);

    dataset::ClientDataSet &rows() { return m_run.cds_Relatorio; }
    report::Report &page() { return m_run.ppRelatorio; }
    // Detail lines generated so far (each one runs the per-row counts).
    int detailEvents() const { return m_detailEvents; }
    // The destination ids of the last run, in the list's order.
    std::vector<qint64> destinationOrder() const;

private:
    ReportDay m_day;
    r211::ReportRun m_run;
    int m_detailEvents = 0;
};

// A session and the day's report on one plant database, its first PDF
// already written (statements prepared, logo loaded, fonts in the caches).
struct OpenReport {
    OpenReport(const PlantLogin &login, const ReportDay &day);

    void pdf();
    // The report without the file: statements, per-row counts, pages.
    void pages();
    // The floor on the same session, with the report's fields, columns and logo.
    std::unique_ptr<R211Floor> floor();
    QString floorPdf() const;

    QTemporaryDir dir;
    data::ModuleSession session;
    DayReport report;
    ReportDay day;
};

// Every row of a data set, each row as its fields' texts joined, sorted (rows
// of the same chamber number may come in either order).
std::vector<QString> rowTexts(dataset::ClientDataSet &ds);

}  // namespace bench
