// Inside a process that already runs a QApplication (the host's case).
#include "platform/ui/ModuleApplication.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

TEST(ModuleApplication, UsesTheHostApplicationAndOwnsAHiddenOwnerWindow)
{
    QCoreApplication *host = QCoreApplication::instance();
    QPointer<QDialog> moduleWindow;
    {
        ui::ModuleApplication app;
        EXPECT_FALSE(app.ownsApplication());
        QWidget *owner = app.ownerWindow();
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(app.ownerWindow(), owner);
        EXPECT_TRUE(owner->isWindow());
        EXPECT_FALSE(owner->isVisible());

        moduleWindow = new QDialog(owner);
        moduleWindow->show();
        moduleWindow->close();
        // Closing a module window hides it; the host keeps running.
        EXPECT_FALSE(moduleWindow.isNull());
    }
    // Windows still owned at tear-down go with the owner window.
    EXPECT_TRUE(moduleWindow.isNull());
    EXPECT_EQ(QCoreApplication::instance(), host);
}

}  // namespace
