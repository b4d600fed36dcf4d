#pragma once
// Every event handler of a window runs through dispatch(): no exception may
// cross the event loop. The silent abort (EAbort) is dropped without a word;
// anything else is shown in the standard error box and the window stays open.
#include <exception>
#include <functional>

class QWidget;

namespace ui {

// A refused user action: ends a handler without showing anything.
class EAbort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// Runs handler; context is the window (or a control of it) the error box is
// parented to. Returns true when the handler ran to its end.
bool dispatch(QWidget *context, const std::function<void()> &handler) noexcept;

}  // namespace ui
