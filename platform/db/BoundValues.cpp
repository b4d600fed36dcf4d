/*
 * Turns a parameter's value into the form a driver binds. The typed overload does the conversions;
 * the untyped one picks Date or String from the value's own type and hands over to it, so both
 * give the same text for the same date.
 */
#include "platform/db/BoundValues.h"

#include "platform/db/DateText.h"
#include "platform/db/ServerErrors.h"

namespace db {

QVariant boundValue(ParamType type, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case ParamType::Float:
        if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            // Reads the C locale whatever the user's settings: "1.5" passes, "1,5" raises the
            // error.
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
            // Parsed and written again, so " 2024-03-05 " is bound as "2024-03-05 00:00:00".
            const QDateTime dt = parseDateText(value.toString().trimmed(), DayAlone::Accepted);
            if (!dt.isValid())
                throw ora::error(ora::LiteralDoesNotMatchFormat);
            return canonicalDateText(dt);
        }
        return value;
    case ParamType::String: {
        const QString s = value.toString();
        // Nothing is trimmed here: a text of blanks stays a text.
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

}  // namespace db
