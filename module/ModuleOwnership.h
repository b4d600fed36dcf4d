#pragma once
// The module's use of the application object (platform/ui): the host's
// QApplication when there is one, otherwise the module's own, created at load
// and destroyed at unload. It owns what the module creates: Global_Library
// under a plain QObject root, and every module window under the hidden
// top-level owner window, so whatever is still alive at unload goes with it.
#include <QObject>
#include <QWidget>

namespace module {

class ModuleOwnership {
public:
    // At load: find or create the QApplication and the ownership root.
    static void acquire();
    // At unload: destroys the owner window (and the windows it still owns),
    // the root (and what it still owns), then the module's own QApplication.
    static void release();

    static bool acquired();
    // True when the QApplication is the module's own, not the host's.
    static bool ownsApplication();

    // Owner of the module's non-visual objects.
    static QObject *root();
    // The hidden top-level window that owns the module's windows; created on
    // first use and never shown.
    static QWidget *ownerWindow();
};

}  // namespace module
