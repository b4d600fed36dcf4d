#pragma once
// Qt's own texts (the print dialog, standard buttons, the file dialog) in the
// language of the windows around them: the translations Qt ships for a locale
// (Debian: qt6-translations-l10n), loaded into the running application.
#include <QLocale>

namespace ui {

// Installs Qt's translations for `locale` into the application, once per
// application; false when none are installed for it (the texts stay English).
bool installQtTranslations(const QLocale &locale);

// The plant's language: the default locale, or Brazilian Portuguese where the
// machine has no locale setting (the C locale).
QLocale plantLocale();

}  // namespace ui
