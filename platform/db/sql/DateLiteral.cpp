/*
 * Turns the text of a date or timestamp literal into a QDateTime: a pattern settles the shape,
 * then the fields are checked from year down to seconds, so the first bad one decides the error.
 */
#include "platform/db/sql/DateLiteral.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/sql/Refusals.h"

#include <QRegularExpression>

namespace db::sql {

QDateTime dateLiteral(const QString &text, bool dateOnly)
{
    static const QRegularExpression dateShape(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression timestampShape(
        QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2})(\\.\\d{1,9})?$"));
    const QRegularExpressionMatch m = (dateOnly ? dateShape : timestampShape).match(text);
    if (!m.hasMatch())
        throw ora::error(ora::LiteralDoesNotMatchFormat);
    // The patterns allow at most four digits in groups 1 to 6, so toInt() cannot overflow.
    const auto part = [&](int k) { return m.captured(k).toInt(); };
    const int year = part(1), month = part(2), day = part(3);
    if (year == 0)
        throw ora::error(ora::DateOutOfRange);
    if (month < 1 || month > 12)
        throw ora::error(ora::NotAValidMonth);
    // Year and month must be checked first: QDate has no year 0, and daysInMonth() gives 0 for an
    // invalid date. Leap years count, so 2024-02-29 passes and 2023-02-29 is refused.
    if (day < 1 || day > QDate(year, month, 1).daysInMonth())
        throw ora::error(ora::DayOfMonthOutOfRange);
    QTime time(0, 0);
    if (!dateOnly) {
        if (part(4) > 23)
            throw ora::error(ora::HourOutOfRange);
        if (part(5) > 59)
            throw ora::error(ora::MinutesOutOfRange);
        if (part(6) > 59)
            throw ora::error(ora::SecondsOutOfRange);
        // Dates here are kept to the second; a fraction would be lost unseen.
        if (m.hasCaptured(7) && m.captured(7).mid(1).toLongLong() != 0)
            throw notSupported(QStringLiteral("fractional seconds"));
        time = QTime(part(4), part(5), part(6));
    }
    return QDateTime(QDate(year, month, day), time);
}

}  // namespace db::sql
