/*
 * Writes and reads date-times through one shared format, so a written text parses back to the same
 * second.
 */
#include "platform/db/DateText.h"

namespace db {

namespace {
const QString &dateTimeFormat()
{
    static const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return format;
}
}  // namespace

QString canonicalDateText(const QDateTime &dt) { return dt.toString(dateTimeFormat()); }

QDateTime parseDateText(const QString &text, DayAlone day)
{
    QDateTime dt = QDateTime::fromString(text, dateTimeFormat());
    // The full format is tried first; a day alone is a fallback the caller must ask for.
    if (!dt.isValid() && day == DayAlone::Accepted) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

}  // namespace db
