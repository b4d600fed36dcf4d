#pragma once
// The server's errors that more than one part of the translation raises.
// The statement's text never goes into them.
#include "platform/db/ServerErrors.h"

#include <QStringList>

namespace db::sql {

inline DbError invalidCharacter() { return ora::error(ora::InvalidCharacter); }

inline DbError notSupported(const QString &what)
{
    return ora::detailed(ora::FeatureNotSupported, what);
}

// "A"."B": invalid identifier, each part quoted as the server names it.
inline DbError invalidIdentifier(const QStringList &parts)
{
    // The table's text quotes its subject once: the inner quotes join the parts.
    return ora::error(ora::InvalidIdentifier, parts.join(QStringLiteral("\".\"")));
}

}  // namespace db::sql
