#include "platform/db/ServerValues.h"

#include "platform/db/ServerErrors.h"
#include "platform/text/TextRules.h"

#include <QMutex>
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

namespace {

// The digits of text[from, from + n), or -1 when one is not a digit.
int digitsAt(const QString &text, qsizetype from, int n)
{
    int value = 0;
    for (qsizetype i = from; i < from + n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

// 'yyyy-MM-dd HH:mm:ss' read by position; an invalid QDateTime for a text of
// another shape (the general parser decides those).
QDateTime parseExactDateText(const QString &text)
{
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':'
        || text[16] != u':')
        return QDateTime();
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), dayOfMonth = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    if (year < 0 || month < 0 || dayOfMonth < 0 || hour < 0 || minute < 0 || second < 0)
        return QDateTime();
    const QDate date(year, month, dayOfMonth);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime dt(date, time);
    // A wall-clock time that the local zone skips is left to the general parser.
    return dt.time() == time ? dt : QDateTime();
}

QDateTime parseDateTextUncached(const QString &text, DayAlone day)
{
    QDateTime dt = parseExactDateText(text);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, dateTimeFormat());
    if (!dt.isValid() && day == DayAlone::Accepted) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = d.startOfDay();
    }
    return dt;
}

}  // namespace

// A local date-time costs the C library's time-zone conversion (which checks
// the zone file on every call), and a result's rows repeat the same few dates
// (a day's rows, a range's days): the last text read is kept with its value.
// Kept in a static under a lock, never per thread: a thread-local object
// with a destructor pins a loaded module in memory after its unload and is
// destroyed at the thread's end, after Qt's own data is gone.
QDateTime parseDateText(const QString &text, DayAlone day)
{
    struct Last {
        QString text;
        DayAlone day = DayAlone::Refused;
        QDateTime value;
        bool set = false;
    };
    static QMutex lock;
    static Last last;
    const QMutexLocker locked(&lock);
    if (last.set && last.day == day && last.text == text)
        return last.value;
    last.value = parseDateTextUncached(text, day);
    last.text = text;
    last.day = day;
    last.set = true;
    return last.value;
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
