#include "platform/db/sql/DateLiteral.h"

#include "platform/db/DbError.h"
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
        throw DbError(ora::LiteralDoesNotMatchFormat, QStringLiteral("literal does not match format string"));
    const auto part = [&](int k) { return m.captured(k).toInt(); };
    const int year = part(1), month = part(2), day = part(3);
    if (year == 0)
        throw DbError(ora::DateOutOfRange, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
    if (month < 1 || month > 12)
        throw DbError(ora::NotAValidMonth, QStringLiteral("not a valid month"));
    if (day < 1 || day > QDate(year, month, 1).daysInMonth())
        throw DbError(ora::DayOfMonthOutOfRange,
                      QStringLiteral("day of month must be between 1 and last day of month"));
    QTime time(0, 0);
    if (!dateOnly) {
        if (part(4) > 23)
            throw DbError(ora::HourOutOfRange, QStringLiteral("hour must be between 0 and 23"));
        if (part(5) > 59)
            throw DbError(ora::MinutesOutOfRange, QStringLiteral("minutes must be between 0 and 59"));
        if (part(6) > 59)
            throw DbError(ora::SecondsOutOfRange, QStringLiteral("seconds must be between 0 and 59"));
        // Dates here are kept to the second; a fraction would be lost unseen.
        if (m.hasCaptured(7) && m.captured(7).mid(1).toLongLong() != 0)
            throw notSupported(QStringLiteral("fractional seconds"));
        time = QTime(part(4), part(5), part(6));
    }
    return QDateTime(QDate(year, month, day), time);
}

}  // namespace db::sql
