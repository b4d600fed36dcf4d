#pragma once
// The server's date-time literals: DATE 'yyyy-MM-dd' (midnight) and
// TIMESTAMP 'yyyy-MM-dd HH:mm:ss'.
#include <QDateTime>
#include <QString>

namespace db::sql {

// The value of the literal's text (without its quotes). Throws DbError with
// the server's error for a text that is no such date: ORA-01861 for another
// shape, ORA-01843 for the month, ORA-01847 for the day, ORA-01850, -01851
// and -01852 for the hour, minutes and seconds, ORA-01841 for year 0.
// Fractions of a second are not kept by this layer: ORA-03001.
QDateTime dateLiteral(const QString &text, bool dateOnly);

}  // namespace db::sql
