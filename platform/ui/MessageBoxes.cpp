/*
 * Sends the three public calls through one show(), which hands the box to the installed hook or
 * else opens a modal QMessageBox. The hook is a single process-wide value. MessageCapture puts its
 * own hook in and restores the former one at its end, so nested captures must end in reverse
 * order.
 */
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace ui {

namespace {

MessageHook &hook()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static MessageHook h;
    return h;
}

void show(MessageKind kind, QWidget *parent, const QString &text)
{
    if (hook()) {
        hook()(kind, parent, text);
        return;
    }
    QWidget *owner = parent ? parent->window() : nullptr;
    const QString title = QGuiApplication::applicationDisplayName();
    switch (kind) {
    case MessageKind::Information:
        QMessageBox::information(owner, title, text, QMessageBox::Ok);
        break;
    case MessageKind::Warning:
        QMessageBox::warning(owner, title, text, QMessageBox::Ok);
        break;
    case MessageKind::Error:
        QMessageBox::critical(owner, title, text, QMessageBox::Ok);
        break;
    }
}

}  // namespace

void showInformation(QWidget *parent, const QString &text) { show(MessageKind::Information, parent, text); }
void showWarning(QWidget *parent, const QString &text) { show(MessageKind::Warning, parent, text); }
void showError(QWidget *parent, const QString &text) { show(MessageKind::Error, parent, text); }

MessageHook setMessageHook(MessageHook h)
{
    MessageHook previous = std::move(hook());
    // Assigned even when h is empty, because a moved-from std::function has no specified content.
    hook() = std::move(h);
    return previous;
}

MessageCapture::MessageCapture()
{
    // The hook holds this object's address, so it must be gone before the object is.
    m_previous = setMessageHook([this](MessageKind kind, QWidget *parent, const QString &text) {
        m_messages.push_back({kind, parent, text});
    });
}

MessageCapture::~MessageCapture() { setMessageHook(std::move(m_previous)); }

}  // namespace ui
