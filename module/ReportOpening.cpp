#include "module/ReportOpening.h"

#include "data/ServerLookups.h"
#include "data/U_Global_Library.h"
#include "module/ModuleOwnership.h"
#include "platform/ui/MessageBoxes.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <stdexcept>

namespace module {

QPointer<TF_RMapeamentoRebaixamentoPHMaturacaoCamara> F_RMapeamentoRebaixamentoPHMaturacaoCamara;

namespace {

qint64 wallClockMs(const QDateTime &dt)
{
    return QDateTime(dt.date(), dt.time(), Qt::UTC).toMSecsSinceEpoch();
}

using ReportWindow = TF_RMapeamentoRebaixamentoPHMaturacaoCamara;

// Releases a non-modal report window once it has closed: nothing reopens it,
// so keeping it would only hold its memory until unload. One closed from
// inside its own command (its handler still on the stack) is left alone.
class ReleaseWhenClosed : public QObject {
public:
    explicit ReleaseWhenClosed(ReportWindow *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Checked once the close has been handled (it may be refused).
        if (event->type() == QEvent::Close)
            QMetaObject::invokeMethod(this, &ReleaseWhenClosed::releaseIfClosed, Qt::QueuedConnection);
        return false;
    }

private:
    void releaseIfClosed()
    {
        if (m_window->isVisible() || m_window->commandRunning())
            return;
        if (F_RMapeamentoRebaixamentoPHMaturacaoCamara == m_window)
            F_RMapeamentoRebaixamentoPHMaturacaoCamara.clear();
        m_window->deleteLater();
    }

    ReportWindow *m_window;
};

// Shows the window modally and waits until it is hidden, closed or destroyed.
void showModal(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        dialog->exec();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    struct HideWatcher : QObject {
        QEventLoop *loop;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
                loop->quit();
            return false;
        }
    } watcher;
    watcher.loop = &loop;
    const QPointer<QWidget> alive(window);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->installEventFilter(&watcher);
    window->show();
    if (window->isVisible())
        loop.exec();
    if (alive)
        window->removeEventFilter(&watcher);
}

}  // namespace

bool serverClockAgrees(const QDateTime &server, const QDateTime &local)
{
    const qint64 difference = wallClockMs(server) - wallClockMs(local);
    return difference >= -kClockToleranceMs && difference <= kClockToleranceMs;
}

void openReportWindow(bool modal)
{
    QWidget *owner = ModuleOwnership::ownerWindow();
    auto *window = new TF_RMapeamentoRebaixamentoPHMaturacaoCamara(owner);
    if (!window->isWindow())
        window->setWindowFlag(Qt::Window, true);
    // Closing a module window hides it and never ends the host's event loop.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    F_RMapeamentoRebaixamentoPHMaturacaoCamara = window;

    if (!Global_Library)
        throw std::logic_error("Global_Library não existe: o módulo não foi carregado ou já foi encerrado.");
    const QDateTime server = DataHoraServidor(Global_Library->DBXConnection);
    const QDateTime local = QDateTime::currentDateTime();

    if (!modal) {
        new ReleaseWhenClosed(window);
        window->show();
        return;
    }
    // LibExit, called by the host while the window is up, may destroy it first.
    struct DestroyOnReturn {
        QPointer<QWidget> window;
        ~DestroyOnReturn() { delete window.data(); }
    } destroyOnReturn{window};
    if (!serverClockAgrees(server, local))
        ui::showWarning(owner, QString::fromUtf8(kClockWarningText));
    else
        showModal(window);
}

void releaseReportWindows()
{
    if (!ModuleOwnership::acquired())
        return;
    const auto windows = ModuleOwnership::ownerWindow()->findChildren<ReportWindow *>(Qt::FindDirectChildrenOnly);
    for (const QPointer<ReportWindow> window : windows) {
        if (!window)
            continue;
        // From here on its statements fail with the data layer's "not
        // connected" error, which its handlers show in the error box.
        window->detachFromConnection();
        // A window inside a command of its own (a preview or dialog open) is
        // on the stack: it stays, refusing, until it is closed or unloaded.
        if (!window->commandRunning())
            delete window.data();
    }
}

}  // namespace module
