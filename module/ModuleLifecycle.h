#pragma once
// What the module does at load and unload and behind its exports. The C
// exports (r211 shared library) only forward here; failures are not caught
// and reach the caller as C++ exceptions.
#include <QPointer>

class TF_PesquisaGlobal7;
class TF_PesquisaGlobal7Report;

namespace module {

// The module's two search dialog instances, created hidden at load.
extern QPointer<TF_PesquisaGlobal7> F_PesquisaGlobal7;
extern QPointer<TF_PesquisaGlobal7Report> F_PesquisaGlobal7Report;

// Load, in order: field maps, the SQL driver of "Ora", the application object,
// the units' start-ups, Global_Library, the two hidden search dialogs, the
// short date pattern "dd/mm/yyyy". No connection is opened.
void load();
// Unload: whatever the application object still owns (windows opened without
// waiting, and everything when LibExit was skipped), the shut-downs still due,
// the field maps.
void unload();
bool loaded();

// DBSyncXE: the parameter block into DBXConnection, then open it (the session
// set-up runs before the open returns). A null block reads as empty.
void dbSyncXE(const char *block);
// SetEmpresa on Global_Library's connection.
void setEmpresa(double codigoEmpresa);
// Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara.
void openReport(bool modal);
// LibExit: the report windows still alive (they use the connection), the two
// dialogs, Global_Library (closing its connections), then the shut-downs in
// reverse order.
void libExit();

}  // namespace module
