/*
 * Turns the text of a declared column type into the description of a result column in two steps.
 * parseDeclaredType splits the text into base name, precision and scale, and columnOfType picks
 * the data type from those parts. The base must reach the second step in upper case without
 * blanks, because it is compared with fixed spellings.
 */
#include "platform/db/DeclaredTypes.h"

#include <QRegularExpression>

namespace db {

DeclaredType parseDeclaredType(const QString &declared)
{
    QString d = declared.toUpper();
    // Blanks go before matching, so "long raw" becomes LONGRAW, the spelling columnOfType tests
    // for.
    d.remove(QLatin1Char(' '));
    // Anchored at the start only, so text after the match is dropped: "TIMESTAMP(6) WITH TIME
    // ZONE" gives base TIMESTAMP and precision 6.
    static const QRegularExpression sized(QStringLiteral("^([A-Z0-9_]+)(?:\\((\\d+)(?:,(-?\\d+))?\\))?"));
    const auto m = sized.match(d);
    DeclaredType t;
    t.base = m.hasMatch() ? m.captured(1) : d;
    if (m.hasMatch() && !m.captured(2).isEmpty())
        t.precision = m.captured(2).toInt();
    if (m.hasMatch() && !m.captured(3).isEmpty())
        t.scale = m.captured(3).toInt();
    return t;
}

ColumnInfo columnOfType(const QString &name, const DeclaredType &type)
{
    ColumnInfo c{name, DataType::String, 0, 0, 0};
    const QString &base = type.base;
    const int p = type.precision.value_or(0);
    const int s = type.scale;
    if (base == QLatin1String("NUMBER") || base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL")) {
        // NUMBER(18) gives Bcd(18, 0), while NUMBER(19) gives FmtBcd(19, 0) and NUMBER(10,2) gives
        // FmtBcd(10, 2).
        if (!type.precision) {
            c.sourceType = DataType::FmtBcd;
            c.precision = 38;
        } else if (s > 0 || p > 18) {
            c.sourceType = DataType::FmtBcd;
            c.precision = p;
            c.scale = s;
        } else {
            c.sourceType = DataType::Bcd;
            c.precision = p;
        }
    } else if (base == QLatin1String("INTEGER") || base == QLatin1String("INT")) {
        c.sourceType = DataType::Int64;
    } else if (base == QLatin1String("REAL") || base == QLatin1String("FLOAT") || base == QLatin1String("DOUBLE")
               || base == QLatin1String("BINARY_DOUBLE")) {
        c.sourceType = DataType::Double;
    } else if (base == QLatin1String("DATE") || base.startsWith(QLatin1String("TIMESTAMP"))) {
        c.sourceType = DataType::DateTime;
    } else if (base == QLatin1String("BLOB") || base == QLatin1String("RAW") || base == QLatin1String("LONGRAW")) {
        c.sourceType = DataType::Blob;
    } else {
        c.sourceType = DataType::String;
        c.size = p;
    }
    return c;
}

}  // namespace db
