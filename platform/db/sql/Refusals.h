#pragma once
// The server's errors that more than one part of the translation raises.
// The statement's text never goes into them.
#include "platform/db/DbError.h"

#include <QStringList>

namespace db::sql {

inline DbError invalidCharacter() { return DbError(ora::InvalidCharacter, QStringLiteral("invalid character")); }

inline DbError notSupported(const QString &what)
{
    return DbError(ora::FeatureNotSupported, QStringLiteral("feature not implemented: %1").arg(what));
}

// "A"."B": invalid identifier, each part quoted as the server names it.
inline DbError invalidIdentifier(const QStringList &parts)
{
    QStringList quoted;
    for (const QString &p : parts)
        quoted << QLatin1Char('"') + p + QLatin1Char('"');
    return DbError(ora::InvalidIdentifier, QStringLiteral("%1: invalid identifier").arg(quoted.join(QLatin1Char('.'))));
}

}  // namespace db::sql
