/*
 * Runs a handler inside a try block, where abortAction's own exception type ends it without a
 * message and a std::exception shows its text in a box.
 */
#include "search/HandlerGuard.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>
#include <stdexcept>

namespace search {

namespace {
struct SilentAbort {};
}  // namespace

void runHandler(QWidget *window, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const SilentAbort &) {
    } catch (const std::exception &e) {
        QMessageBox::critical(window, QString(), QString::fromStdString(e.what()));
    }
}

void abortAction()
{
    throw SilentAbort{};
}

}  // namespace search
