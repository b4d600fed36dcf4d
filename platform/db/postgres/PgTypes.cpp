#include "platform/db/postgres/PgTypes.h"

#include "platform/db/DbError.h"

#include <QDateTime>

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
                throw DbError(ora::InconsistentDatatypes, QStringLiteral("inconsistent datatypes: expected NUMBER got INTERVAL"));
            const double seconds = hms[0].toDouble() * 3600 + hms[1].toDouble() * 60 + hms[2].toDouble();
            days += (negative ? -seconds : seconds) / 86400.0;
            continue;
        }
        bool ok = false;
        const double n = p.toDouble(&ok);
        if (!ok || i + 1 >= parts.size() || !parts[i + 1].startsWith("day"))
            throw DbError(ora::InconsistentDatatypes, QStringLiteral("inconsistent datatypes: expected NUMBER got INTERVAL"));
        days += n;
        ++i;
    }
    return QVariant(days);
}
}  // namespace

ColumnInfo columnInfo(const PGresult *r, int column)
{
    ColumnInfo info;
    info.name = QString::fromUtf8(PQfname(r, column));
    const Oid type = PQftype(r, column);
    const int mod = PQfmod(r, column);
    switch (type) {
    case kNumeric:
        if (mod < 4) {
            info.sourceType = DataType::FmtBcd;
            info.precision = 38;
        } else {
            info.precision = ((mod - 4) >> 16) & 0xffff;
            info.scale = (mod - 4) & 0xffff;
            info.sourceType = info.scale > 0 || info.precision > 18 ? DataType::FmtBcd : DataType::Bcd;
        }
        break;
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
    case kBool:
    case kInterval:  // days, a number
        // A computed whole number is the plant server's unconstrained NUMBER.
        info.sourceType = DataType::FmtBcd;
        info.precision = 38;
        break;
    case kFloat4:
    case kFloat8:
        info.sourceType = DataType::Double;
        break;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        info.sourceType = DataType::DateTime;
        break;
    case kBytea:
        info.sourceType = DataType::Blob;
        break;
    case kVarchar:
    case kBpchar:
        info.sourceType = DataType::String;
        info.size = mod >= 4 ? mod - 4 : 0;
        break;
    case kText:
    case kName:
    default:
        info.sourceType = DataType::String;
        break;
    }
    return info;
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
        return QVariant(QByteArray(text, length).toDouble());
    case DataType::DateTime: {
        // timestamp(0) text: 'YYYY-MM-DD HH:MM:SS' (fractions and zones cut off)
        const QString s = QString::fromLatin1(text, length);
        QDateTime dt = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")).startOfDay();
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
