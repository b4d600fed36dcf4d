#pragma once
// The plant server's values, as every driver reads and writes them: its date
// text, what a bound parameter is, the result type of a declared column type,
// a quoted name and the connect parameters. A driver keeps only what its
// engine does differently (how a value travels, how a column type is told).
#include "Driver.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {

// ---- Date text ---------------------------------------------------------
// The server's date-time as text: 'yyyy-MM-dd HH:mm:ss', to the second, with
// no time zone (it is the wall clock of the date-time given).
QString canonicalDateText(const QDateTime &dt);

// Whether a day alone ('yyyy-MM-dd', read as its midnight) is taken too.
enum class DayAlone { Refused, Accepted };
// The date text as a local date-time; an invalid QDateTime for any other text
// (nothing is trimmed: a blank before or after makes it another text).
QDateTime parseDateText(const QString &text, DayAlone day = DayAlone::Refused);

// ---- Bound parameters --------------------------------------------------
// A parameter's value as the server takes it: NULL (also for an empty text:
// the server has no empty string), a double for Float (text is read as a
// number, blanks around it allowed, ORA-01722 otherwise), the date text for
// Date (a QDate is its midnight; text must be a date text or a day alone,
// blanks around it allowed, ORA-01861 otherwise; a value of another type is
// left as it is), a non-empty QString for String.
QVariant boundValue(ParamType type, const QVariant &value);
// A value bound without a declared parameter type (an administrator's or a
// loader's statement): NULL for NULL and for an empty text, a QDate or
// QDateTime as the date text, anything else as it is. Every driver binds
// what this gives.
QVariant boundValue(const QVariant &value);

// ---- Declared column types ---------------------------------------------
// A column type as the server declares it: "NUMBER(10,2)" is base NUMBER,
// precision 10, scale 2.
struct DeclaredType {
    QString base;                  // upper case, no blanks
    std::optional<int> precision;  // none for an unconstrained NUMBER
    int scale = 0;
};
// Reads a declared type's text ("number( 10 , 2 )", "VARCHAR2(40)", "DATE").
DeclaredType parseDeclaredType(const QString &declared);
// A result column of a declared type: NUMBER (NUMERIC, DECIMAL) without a
// precision is FmtBcd(38, 0), with a scale or more than 18 digits FmtBcd(p, s),
// else Bcd(p, 0); INTEGER (INT) Int64; REAL, FLOAT, DOUBLE and BINARY_DOUBLE
// Double; DATE and TIMESTAMP DateTime; BLOB, RAW and LONG RAW Blob; anything
// else String, whose size is the precision written (VARCHAR2(40): 40).
ColumnInfo columnOfType(const QString &name, const DeclaredType &type);

// ---- Names -------------------------------------------------------------
// A name in double quotes, any case kept, a double quote inside doubled.
QString quoteIdentifier(const QString &name);

// ---- Connect parameters ------------------------------------------------
// The Database value as every driver and the registry read it: trimmed by
// the text rule of every layer (textrules::trimBlanksAndControls).
QString connectTarget(const QString &database);
// The login: trimmed by the same rule and upper case, as the server reports
// USER and as the SQLite file's catalog keeps its logins. (The password is
// taken as it is.)
QString connectLogin(const QString &userName);

}  // namespace db
