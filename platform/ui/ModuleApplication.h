#pragma once
// The module's application object. Inside a host that already runs a
// QApplication the module uses that one; loaded by a program without one it
// creates its own (on the offscreen platform when no display is reachable) and
// destroys it again. It owns a hidden top-level window that owns the module's
// windows, so a module window never ends the host's event loop.
#include <QPointer>
#include <memory>

class QApplication;
class QObject;
class QWidget;

namespace ui {

class ModuleApplication {
public:
    ModuleApplication();
    // Destroys the owner window with every window it still owns, then the
    // QApplication when this object created it.
    ~ModuleApplication();
    ModuleApplication(const ModuleApplication &) = delete;
    ModuleApplication &operator=(const ModuleApplication &) = delete;

    // True when there was no QApplication and this object made one.
    bool ownsApplication() const { return bool(m_ownApp); }
    // The hidden owner window, created on first use.
    QWidget *ownerWindow();

    // True when neither a platform is chosen nor a display is reachable.
    static bool needsOffscreenPlatform();

private:
    std::unique_ptr<QApplication> m_ownApp;
    QPointer<QWidget> m_owner;
};

}  // namespace ui
