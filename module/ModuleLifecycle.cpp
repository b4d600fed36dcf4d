#include "module/ModuleLifecycle.h"

#include "data/FormatSettings.h"
#include "data/U_Global_Library.h"
#include "integration/UMapeamentoDadosParaJSON.h"
#include "module/HostParameters.h"
#include "module/ModuleOwnership.h"
#include "module/ParameterBlock.h"
#include "module/ReportOpening.h"
#include "platform/db/BuiltInDrivers.h"
#include "platform/ui/StartupRegistry.h"
#include "search/C_PesquisaGlobal7.h"
#include "search/C_PesquisaGlobal7Report.h"

#include <stdexcept>

namespace module {

QPointer<TF_PesquisaGlobal7> F_PesquisaGlobal7;
QPointer<TF_PesquisaGlobal7Report> F_PesquisaGlobal7Report;

namespace {

bool g_loaded = false;

TGlobal_Library &globalLibrary()
{
    if (!Global_Library)
        throw std::logic_error("O módulo R211 não está conectado: Global_Library não existe "
                               "(módulo não carregado ou já encerrado por LibExit).");
    return *Global_Library;
}

}  // namespace

void load()
{
    if (g_loaded)
        return;
    integration::buildFieldMaps();
    db::registerBuiltInDrivers();  // the registry inside this library starts empty
    ModuleOwnership::acquire();
    ui::StartupRegistry::instance().runStartup();

    Global_Library = new TGlobal_Library(ModuleOwnership::root());

    QWidget *owner = ModuleOwnership::ownerWindow();
    // Both dialogs run their statements on "Global_Library.DBXConnection".
    F_PesquisaGlobal7 = new TF_PesquisaGlobal7(owner);
    F_PesquisaGlobal7->setConnection(&Global_Library->DBXConnection);
    F_PesquisaGlobal7->hide();
    F_PesquisaGlobal7Report = new TF_PesquisaGlobal7Report(owner);
    F_PesquisaGlobal7Report->setConnection(&Global_Library->DBXConnection);
    F_PesquisaGlobal7Report->hide();

    data::setShortDatePattern(QStringLiteral("dd/mm/yyyy"));
    g_loaded = true;
}

void unload()
{
    ModuleOwnership::release();  // report windows, dialogs, Global_Library still owned
    F_PesquisaGlobal7.clear();
    F_PesquisaGlobal7Report.clear();
    F_RMapeamentoRebaixamentoPHMaturacaoCamara.clear();
    ui::StartupRegistry::instance().runShutdown();
    integration::releaseFieldMaps();
    g_loaded = false;
}

bool loaded()
{
    return g_loaded;
}

void dbSyncXE(const char *block)
{
    ModuleOwnership::ownerWindow();
    const ParameterBlock parameters = ParameterBlock::fromHostBytes(block);
    TGlobal_Library &library = globalLibrary();
    applyHostParameters(library.DBXConnection, parameters);
    library.DBXConnection.open();
}

void setEmpresa(double codigoEmpresa)
{
    globalLibrary().SetEmpresa(codigoEmpresa);
}

void openReport(bool modal)
{
    globalLibrary();  // after LibExit nothing works
    openReportWindow(modal);
}

void libExit()
{
    // The windows hold the connection that goes below; a host that calls
    // LibExit with a window still open must not see it read freed memory.
    releaseReportWindows();
    delete F_PesquisaGlobal7.data();
    F_PesquisaGlobal7.clear();
    delete F_PesquisaGlobal7Report.data();
    F_PesquisaGlobal7Report.clear();
    delete Global_Library;  // clears the reference and closes its connections
    Global_Library = nullptr;
    ui::StartupRegistry::instance().runShutdown();
}

}  // namespace module
