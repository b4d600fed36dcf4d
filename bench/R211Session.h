#pragma once
// The module's shared connection pointed at a plant database, as DBSyncXE
// leaves it (role on, NLS set, company selected), and an R211 window whose
// parameters are set the way the user sets them.
#include "bench/BenchPlant.h"
#include "data/U_Global_Library.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <memory>
#include <vector>

namespace bench {

class ModuleSession {
public:
    ModuleSession(const PlantLogin &login, qint64 company);
    ~ModuleSession();
    ModuleSession(const ModuleSession &) = delete;
    ModuleSession &operator=(const ModuleSession &) = delete;

    db::Connection &connection() { return m_library->DBXConnection; }

private:
    std::unique_ptr<TGlobal_Library> m_library;
};

class ReportWindow {
public:
    explicit ReportWindow(const ReportDay &day);

    // "Visualiza" up to the output, then the pages written as PDF.
    void writePdf(const QString &path);

    TF_RMapeamentoRebaixamentoPHMaturacaoCamara &window() { return *m_window; }
    report::Report &page() { return m_window->ppRelatorio; }
    // Detail lines generated so far (each one runs the per-row counts).
    int detailEvents() const { return m_detailEvents; }
    // The destination ids of the last run, in the list's order.
    std::vector<qint64> destinationOrder();

private:
    std::unique_ptr<TF_RMapeamentoRebaixamentoPHMaturacaoCamara> m_window;
    int m_detailEvents = 0;
};

// Every row of a data set, each row as its fields' texts joined, sorted (rows
// of the same chamber number may come in either order).
std::vector<QString> rowTexts(dataset::ClientDataSet &ds);

}  // namespace bench
