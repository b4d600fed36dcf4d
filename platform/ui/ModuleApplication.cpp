#include "platform/ui/ModuleApplication.h"

#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QWidget>

namespace ui {

namespace {

// QApplication keeps references to its arguments for its whole life.
int g_argc = 1;
char g_arg0[] = "r211";
char *g_argv[] = {g_arg0, nullptr};

}  // namespace

bool ModuleApplication::needsOffscreenPlatform()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
           && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

ModuleApplication::ModuleApplication()
{
    if (QCoreApplication::instance())
        return;
    if (needsOffscreenPlatform())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_ownApp = std::make_unique<QApplication>(g_argc, g_argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A host's application carries its own translations; ours gets Qt's for
    // the plant's language, so Qt's dialogs read as the module's windows do.
    installQtTranslations(plantLocale());
}

ModuleApplication::~ModuleApplication()
{
    delete m_owner.data();
    m_ownApp.reset();
}

QWidget *ModuleApplication::ownerWindow()
{
    if (!m_owner) {
        m_owner = new QWidget(nullptr, Qt::Window);
        m_owner->setObjectName(QStringLiteral("ModuleOwnerWindow"));
        m_owner->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return m_owner;
}

}  // namespace ui
