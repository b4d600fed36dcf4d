#pragma once
// The plant server's date-time as text, as every driver writes and reads it.
#include <QDateTime>
#include <QString>

namespace db {

// The server's date-time as text: 'yyyy-MM-dd HH:mm:ss', to the second, with
// no time zone (it is the wall clock of the date-time given).
QString canonicalDateText(const QDateTime &dt);

// Whether a day alone ('yyyy-MM-dd', read as its midnight) is taken too.
enum class DayAlone { Refused, Accepted };
// The date text as a local date-time; an invalid QDateTime for any other text
// (nothing is trimmed: a blank before or after makes it another text).
QDateTime parseDateText(const QString &text, DayAlone day = DayAlone::Refused);

}  // namespace db
