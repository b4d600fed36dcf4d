/*
 * Loads Qt's "qtbase" catalogue for a locale into the application, which owns the translator and
 * serves as the record of what is already installed.
 */
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

bool installQtTranslations(const QLocale &locale)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString name = QStringLiteral("r211-qt-translations-") + locale.name();
    // The name includes the locale, so a repeated call stops here while another locale gets a
    // translator of its own.
    if (app->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(app);  // lives as long as the application
    translator->setObjectName(name);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // Left as a child, the failed translator would be found by the next call and reported as
        // installed.
        delete translator;
        return false;
    }
    return true;
}

QLocale plantLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::Portuguese, QLocale::Brazil) : locale;
}

}  // namespace ui
