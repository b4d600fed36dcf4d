/*
 * Wraps a name for SQL, so that A"B comes out as "A""B".
 */
#include "platform/db/QuotedName.h"

namespace db {

QString quoteIdentifier(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace db
