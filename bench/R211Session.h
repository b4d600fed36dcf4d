#pragma once
// The module's shared connection pointed at a plant database, as DBSyncXE
// leaves it (role on, NLS set, company selected), and a widget-free run of
// the report for one day, as the window runs it.
#include "bench/BenchPlant.h"
#include "data/ModuleSession.h"
#include "reports/R211Run.h"

#include <memory>
#include <optional>
#include <vector>

namespace bench {

class ModuleSession {
public:
    ModuleSession(const PlantLogin &login, qint64 company);
    ~ModuleSession();
    ModuleSession(const ModuleSession &) = delete;
    ModuleSession &operator=(const ModuleSession &) = delete;

    db::Connection &connection() { return m_session->connection(); }

private:
    std::optional<data::ModuleSession> m_session;
};

class ReportRun {
public:
    // The run on the session's connection.
    ReportRun(const ReportDay &day, db::Connection &connection);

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

// Every row of a data set, each row as its fields' texts joined, sorted (rows
// of the same chamber number may come in either order).
std::vector<QString> rowTexts(dataset::ClientDataSet &ds);

}  // namespace bench
