/*
 * Turns whatever a handler throws into a false result, with an error box for everything but
 * EAbort.
 */
#include "platform/ui/Dispatch.h"

#include "platform/ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QString>

namespace ui {

bool dispatch(QWidget *context, const std::function<void()> &handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const EAbort &) {
        // Caught ahead of its base class std::exception, whose branch would show a box.
        return false;
    } catch (const std::exception &e) {
        // Showing the box may throw too, and an exception leaving a noexcept function ends the
        // program.
        try {
            showError(context, QString::fromUtf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
        try {
            showError(context, QCoreApplication::translate("ui", "Erro inesperado."));
        } catch (...) {
        }
    }
    return false;
}

}  // namespace ui
