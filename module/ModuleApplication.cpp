/*
 * Finds the host's QApplication or creates one, and keeps the two roots that module objects can
 * hang from: a plain QObject and a hidden top-level window made on first request. All state is
 * file-level and guarded by one flag: until acquire() has succeeded, root() and ownerWindow()
 * throw, and release() undoes it so that acquire() can run again.
 */
#include "module/ModuleApplication.h"

#include <QApplication>
#include <QPointer>
#include <stdexcept>

namespace module {

namespace {

// Lives as long as the module's own QApplication may (argv must outlive it).
int g_argc = 3;
// Writable arrays, since QApplication takes a char ** and may rearrange it while removing the
// arguments it consumes.
char g_arg0[] = "r211";
char g_arg1[] = "-platform";
char g_arg2[] = "offscreen";
char *g_argv[] = {g_arg0, g_arg1, g_arg2, nullptr};

bool g_acquired = false;
QApplication *g_ownApplication = nullptr;
QPointer<QObject> g_root;
QPointer<QWidget> g_ownerWindow;

bool displayReachable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

void ModuleApplication::acquire()
{
    if (g_acquired)
        return;
    if (!QCoreApplication::instance()) {
        // Only the program name unless no display is reachable.
        g_argc = displayReachable() ? 1 : 3;
        g_ownApplication = new QApplication(g_argc, g_argv);
        g_ownApplication->setQuitOnLastWindowClosed(false);
    } else if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Thrown before anything is stored, so g_acquired stays false and root() and ownerWindow()
        // go on refusing.
        throw std::runtime_error("O programa hospedeiro criou uma aplicação sem interface gráfica; "
                                 "o módulo precisa de uma QApplication.");
    }
    g_root = new QObject;
    g_root->setObjectName(QStringLiteral("R211ModuleApplication"));
    g_acquired = true;
}

void ModuleApplication::release()
{
    if (!g_acquired)
        return;
    // With the host's application already gone (a process ending without
    // unloading the module) widgets can no longer be destroyed safely.
    if (QCoreApplication::instance()) {
        delete g_ownerWindow.data();
        delete g_root.data();
    }
    g_ownerWindow.clear();
    g_root.clear();
    // Goes last, because widgets must be destroyed while a QApplication still exists; the pointer
    // is null, and the delete does nothing, when the host owns the application.
    delete g_ownApplication;
    g_ownApplication = nullptr;
    g_acquired = false;
}

bool ModuleApplication::acquired()
{
    return g_acquired;
}

bool ModuleApplication::ownsApplication()
{
    return g_ownApplication != nullptr;
}

QObject *ModuleApplication::root()
{
    if (!g_acquired)
        throw std::logic_error("O módulo R211 não está carregado.");
    return g_root.data();
}

QWidget *ModuleApplication::ownerWindow()
{
    if (!g_acquired)
        throw std::logic_error("O módulo R211 não está carregado.");
    // The QPointer turns null if the window was destroyed elsewhere, so the next call builds a new
    // one.
    if (!g_ownerWindow) {
        g_ownerWindow = new QWidget(nullptr, Qt::Window);
        g_ownerWindow->setObjectName(QStringLiteral("R211OwnerWindow"));
        g_ownerWindow->setAttribute(Qt::WA_QuitOnClose, false);
        g_ownerWindow->setAttribute(Qt::WA_DontShowOnScreen, true);
    }
    return g_ownerWindow.data();
}

}  // namespace module
