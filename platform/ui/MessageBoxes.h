#pragma once
// Message boxes with one OK button, and the standard error box of the handler
// dispatcher. Tests may route every box to a hook instead of a modal window.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace ui {

enum class MessageKind { Information, Warning, Error };

void showInformation(QWidget *parent, const QString &text);
void showWarning(QWidget *parent, const QString &text);
// The standard error box (critical icon, OK).
void showError(QWidget *parent, const QString &text);

// When set, boxes are handed to the hook instead of being shown.
using MessageHook = std::function<void(MessageKind, QWidget *parent, const QString &text)>;
// Installs a hook (an empty one shows real boxes again); returns the previous one.
MessageHook setMessageHook(MessageHook hook);

// Records the boxes raised while it lives, instead of showing them.
class MessageCapture {
public:
    struct Message {
        MessageKind kind;
        QWidget *parent;
        QString text;
    };
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    const std::vector<Message> &messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    std::vector<Message> m_messages;
    MessageHook m_previous;
};

}  // namespace ui
