// The module loaded by a program that runs no QApplication and has no display:
// the application object makes its own, on the offscreen platform.
#include "platform/ui/ModuleApplication.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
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
        // Guards against Qt's own texts in English beside the module's Portuguese windows.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Salvar"));
    }
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

}  // namespace

int main(int argc, char **argv)
{
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("LC_ALL", "C", 1);  // no locale setting: the plant's language
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
