#include "module/ModuleOwnership.h"

#include "platform/ui/ModuleApplication.h"

#include <QApplication>
#include <QPointer>
#include <stdexcept>

namespace module {

namespace {

// Plain pointers and QPointers only: constant-initialised, so load never
// depends on the order in which the library's static objects are set up.
bool g_acquired = false;
ui::ModuleApplication *g_application = nullptr;
QPointer<QObject> g_root;

}  // namespace

void ModuleOwnership::acquire()
{
    if (g_acquired)
        return;
    if (QCoreApplication::instance() && !qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw std::runtime_error("O programa hospedeiro criou uma aplicação sem interface gráfica; "
                                 "o módulo precisa de uma QApplication.");
    g_application = new ui::ModuleApplication;
    g_root = new QObject;
    g_root->setObjectName(QStringLiteral("R211ModuleRoot"));
    g_acquired = true;
}

void ModuleOwnership::release()
{
    if (!g_acquired)
        return;
    // With the host's application already gone (a process ending without
    // unloading the module) Qt objects can no longer be destroyed safely.
    if (QCoreApplication::instance()) {
        delete g_root.data();
        delete g_application;  // the owner window with what it owns, then our own QApplication
    }
    g_root.clear();
    g_application = nullptr;
    g_acquired = false;
}

bool ModuleOwnership::acquired()
{
    return g_acquired;
}

bool ModuleOwnership::ownsApplication()
{
    return g_application && g_application->ownsApplication();
}

QObject *ModuleOwnership::root()
{
    if (!g_acquired)
        throw std::logic_error("O módulo R211 não está carregado.");
    return g_root.data();
}

QWidget *ModuleOwnership::ownerWindow()
{
    if (!g_acquired)
        throw std::logic_error("O módulo R211 não está carregado.");
    return g_application->ownerWindow();
}

}  // namespace module
