#pragma once
// The separators of the locale's short date and time, as the date fields and
// the printed page write them.
#include <QChar>
#include <QLocale>

namespace textrules {

// The locale's date (time) separator: the first character of its short date
// (time) format that is neither a letter, a quote nor a blank. A format
// without one (the C locale's date is "d MMM yyyy") gives "/" (":").
QChar dateSeparator(const QLocale &locale = QLocale());
QChar timeSeparator(const QLocale &locale = QLocale());

}  // namespace textrules
