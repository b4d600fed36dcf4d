#include "module/ReportOpening.h"

#include "data/ServerLookups.h"
#include "module/ModuleOwnership.h"
#include "platform/ui/MessageBoxes.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <memory>

namespace module {

QPointer<TF_RMapeamentoRebaixamentoPHMaturacaoCamara> F_RMapeamentoRebaixamentoPHMaturacaoCamara;

namespace {

qint64 wallClockMs(const QDateTime &dt)
{
    return QDateTime(dt.date(), dt.time(), Qt::UTC).toMSecsSinceEpoch();
}

// Shows the window modally and waits until it is hidden or closed.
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
    window->installEventFilter(&watcher);
    window->show();
    if (window->isVisible())
        loop.exec();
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

    const QDateTime server = DataHoraServidor();
    const QDateTime local = QDateTime::currentDateTime();

    if (!modal) {
        window->show();
        return;
    }
    const std::unique_ptr<QWidget> destroyOnReturn(window);
    if (!serverClockAgrees(server, local))
        ui::showWarning(owner, QString::fromUtf8(kClockWarningText));
    else
        showModal(window);
}

}  // namespace module
