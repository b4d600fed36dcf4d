#pragma once
// Module-wide date formats. Patterns use the module's letters (d, m, y for the
// date; h, n/mm after h, s for the time); "/" stands for the date separator and
// ":" for the time separator of the default locale (QLocale()).
#include <QLocale>
#include <QString>

namespace data {

// The short date pattern dates are shown and parsed with ("dd/mm/yyyy" once the
// module has loaded).
QString shortDatePattern();
void setShortDatePattern(const QString &pattern);

// A module pattern turned into a QDateTime/QDate format string for the locale:
// "dd/mm/yyyy hh:mm:ss" -> "dd/MM/yyyy HH:mm:ss" with the locale's separators
// (hours on a 24-hour clock).
QString qtFormat(const QString &pattern, const QLocale &locale = QLocale());

// The short date pattern as a Qt format for the default locale.
QString shortDateFormat();

}  // namespace data
