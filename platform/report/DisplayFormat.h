#pragma once
// Display formats of data texts and sums, in the locale's number and date
// conventions: number patterns such as "#,0;-#,0" (positive;negative;zero
// sections, ',' groups thousands, '0' a required digit, '#' an optional one)
// and date patterns such as "dd/mm/yyyy" ('/' is the locale's date separator,
// "mm" is the month unless it follows an hour, "nn" the minutes).
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace report {

QString formatNumber(double value, const QString &pattern, const QLocale &locale = QLocale());
QString formatDateTime(const QDateTime &value, const QString &pattern, const QLocale &locale = QLocale());
// A field value as printed: numbers and dates through the pattern when one is
// given; otherwise numbers in plain digits and dates in the short date pattern.
QString formatValue(const QVariant &value, const QString &pattern, const QLocale &locale = QLocale());

}  // namespace report
