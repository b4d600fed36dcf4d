#pragma once
// What a bound parameter is to the plant server, as every driver binds it.
#include "platform/db/Driver.h"

#include <QVariant>

namespace db {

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

}  // namespace db
