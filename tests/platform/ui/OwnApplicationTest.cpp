// The module loaded by a program that runs no QApplication and has no display:
// the application object makes its own, on the offscreen platform.
#include "platform/ui/ModuleApplication.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ModuleApplicationOwn, CreatesAnOffscreenApplicationAndDestroysIt)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    {
        ui::ModuleApplication app;
        EXPECT_TRUE(app.ownsApplication());
        ASSERT_NE(qobject_cast<QApplication *>(QCoreApplication::instance()), nullptr);
        EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
        auto *w = new QDialog(app.ownerWindow());
        w->show();
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

}  // namespace

int main(int argc, char **argv)
{
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
