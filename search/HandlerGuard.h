#pragma once
// Every handler the dialogs bind to a widget signal runs through here, so no
// exception crosses Qt's event loop: the silent abort ends the action without
// a word, any other failure is shown in the standard error box and the dialog
// stays open.
#include <functional>

class QWidget;

namespace search {

void runHandler(QWidget *window, const std::function<void()> &handler);

// Ends the current user action silently (a search that leaves several rows).
[[noreturn]] void abortAction();

}  // namespace search
