#include "platform/db/ServerValues.h"

#include "platform/db/ServerErrors.h"
#include "platform/text/TextRules.h"

#include <QRegularExpression>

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
    if (!dt.isValid() && day == DayAlone::Accepted) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

QVariant boundValue(ParamType type, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case ParamType::Float:
        if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            const double d = value.toString().trimmed().toDouble(&ok);
            if (!ok)
                throw ora::error(ora::InvalidNumber);
            return d;
        }
        return value.toDouble();
    case ParamType::Date:
        if (value.typeId() == QMetaType::QDate)
            return canonicalDateText(value.toDate().startOfDay());
        if (value.typeId() == QMetaType::QDateTime)
            return canonicalDateText(value.toDateTime());
        if (value.typeId() == QMetaType::QString) {
            const QDateTime dt = parseDateText(value.toString().trimmed(), DayAlone::Accepted);
            if (!dt.isValid())
                throw ora::error(ora::LiteralDoesNotMatchFormat);
            return canonicalDateText(dt);
        }
        return value;
    case ParamType::String: {
        const QString s = value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    }
    return value;
}

QVariant boundValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return boundValue(ParamType::Date, value);
    case QMetaType::QString:
        return boundValue(ParamType::String, value);
    default:
        return value;
    }
}

DeclaredType parseDeclaredType(const QString &declared)
{
    QString d = declared.toUpper();
    d.remove(QLatin1Char(' '));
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

QString quoteIdentifier(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString connectTarget(const QString &database) { return textrules::trimBlanksAndControls(database); }

QString connectLogin(const QString &userName) { return textrules::trimBlanksAndControls(userName).toUpper(); }

}  // namespace db
