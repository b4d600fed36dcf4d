#include "platform/db/postgres/PgTypes.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"

#include <QDateTime>
#include <cmath>

namespace db::postgres {

namespace {
// Built-in type oids (pg_type.h is a server header).
constexpr Oid kBool = 16, kBytea = 17, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
              kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTimestamp = 1114,
              kTimestampTz = 1184, kInterval = 1186, kNumeric = 1700;

// An interval (the server's own date minus date, which translated statements
// no longer produce: their date minus date is days) is a number of days. The interval in the server's default style ("2 days 12:00:00",
// "-1 days +02:30:00", "06:00:00") as days; years and months have no fixed
// number of days, and a date minus a date never gives them.
QVariant intervalDays(const QByteArray &text)
{
    double days = 0;
    const QList<QByteArray> parts = text.split(' ');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray &p = parts[i];
        if (p.isEmpty())
            continue;
        if (p.contains(':')) {
            const bool negative = p.startsWith('-');
            const QList<QByteArray> hms = (p.startsWith('-') || p.startsWith('+') ? p.mid(1) : p).split(':');
            if (hms.size() != 3)
                throw ora::inconsistentDatatypes(QStringLiteral("NUMBER"), QStringLiteral("INTERVAL"));
            const double seconds = hms[0].toDouble() * 3600 + hms[1].toDouble() * 60 + hms[2].toDouble();
            days += (negative ? -seconds : seconds) / 86400.0;
            continue;
        }
        bool ok = false;
        const double n = p.toDouble(&ok);
        if (!ok || i + 1 >= parts.size() || !parts[i + 1].startsWith("day"))
            throw ora::inconsistentDatatypes(QStringLiteral("NUMBER"), QStringLiteral("INTERVAL"));
        days += n;
        ++i;
    }
    return QVariant(days);
}

// The plant server's declared type of a result column (db::columnOfType maps it).
DeclaredType declaredType(Oid type, int mod)
{
    switch (type) {
    case kNumeric:
        if (mod < 4)
            return {QStringLiteral("NUMBER"), std::nullopt, 0};
        return {QStringLiteral("NUMBER"), ((mod - 4) >> 16) & 0xffff, (mod - 4) & 0xffff};
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
    case kBool:
    case kInterval:  // days, a number
        // A computed whole number is the plant server's unconstrained NUMBER.
        return {QStringLiteral("NUMBER"), std::nullopt, 0};
    case kFloat4:
    case kFloat8:
        return {QStringLiteral("BINARY_DOUBLE"), std::nullopt, 0};
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return {QStringLiteral("DATE"), std::nullopt, 0};
    case kBytea:
        return {QStringLiteral("BLOB"), std::nullopt, 0};
    case kVarchar:
    case kBpchar:
        if (mod >= 4)
            return {QStringLiteral("VARCHAR2"), mod - 4, 0};
        return {QStringLiteral("VARCHAR2"), std::nullopt, 0};
    case kText:
    case kName:
    default:
        return {QStringLiteral("VARCHAR2"), std::nullopt, 0};
    }
}
// Whether a number's text that a double cannot hold is too large for one
// (else it is too small, a value that is 0 to a double).
bool tooLarge(const QByteArray &text)
{
    const QByteArray t = text.trimmed().toLower();
    if (t.contains("inf") || t.contains("nan"))
        return true;
    const qsizetype e = t.indexOf('e');
    if (e >= 0)
        return !t.mid(e + 1).startsWith('-');
    QByteArray whole = t.left(t.indexOf('.') < 0 ? t.size() : t.indexOf('.'));
    while (!whole.isEmpty() && (whole.front() == '-' || whole.front() == '+' || whole.front() == '0'))
        whole.remove(0, 1);
    return !whole.isEmpty();
}

// A number as the client holds it. The server's numeric reaches far beyond a
// double (1e308 * 10 is a number to it): what a double cannot hold is the
// plant server's overflow, as on the file, never a wrong value.
double numberOf(const QByteArray &text)
{
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (ok && std::isfinite(d))
        return d;
    if (tooLarge(text))
        throw ora::error(ora::NumericOverflow);
    return 0.0;
}

}  // namespace

ColumnInfo columnInfo(const PGresult *r, int column)
{
    return columnOfType(QString::fromUtf8(PQfname(r, column)), declaredType(PQftype(r, column), PQfmod(r, column)));
}

QVariant cellValue(const PGresult *r, int row, int column, DataType sourceType)
{
    if (PQgetisnull(r, row, column))
        return QVariant();
    const char *text = PQgetvalue(r, row, column);
    const int length = PQgetlength(r, row, column);
    switch (sourceType) {
    case DataType::FmtBcd:
    case DataType::Bcd:
    case DataType::Double:
        if (PQftype(r, column) == kBool)
            return QVariant(text[0] == 't' ? 1.0 : 0.0);
        if (PQftype(r, column) == kInterval)
            return intervalDays(QByteArray(text, length));
        return QVariant(numberOf(QByteArray(text, length)));
    case DataType::DateTime: {
        // timestamp(0) text: the date text (fractions and zones cut off), or a date's day
        QString s = QString::fromLatin1(text, length);
        // A year before 1 in the server's era form: -1 is 1 BC, as Qt counts.
        if (s.endsWith(QLatin1String(" BC")))
            s = QLatin1Char('-') + s.chopped(3);
        const int timeEnd = s.startsWith(QLatin1Char('-')) ? 20 : 19;
        QDateTime dt = parseDateText(s.left(timeEnd));
        if (!dt.isValid())
            dt = parseDateText(s.left(timeEnd - 9), DayAlone::Accepted);
        return QVariant(dt);
    }
    case DataType::Blob: {
        size_t n = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &n);
        QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return QVariant(out);
    }
    default:
        return QVariant(QString::fromUtf8(text, length));
    }
}

}  // namespace db::postgres
