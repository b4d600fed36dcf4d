// The one main of every test program: the offscreen Qt platform unless one is
// chosen, a single QApplication for the whole run, Brazilian Portuguese as the
// default locale (the plant's), the built-in database drivers, then GoogleTest.
#include "platform/db/BuiltInDrivers.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication app(argc, argv);
    db::registerBuiltInDrivers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
