#pragma once
// A name as the plant server's SQL quotes it.
#include <QString>

namespace db {

// A name in double quotes, any case kept, a double quote inside doubled.
QString quoteIdentifier(const QString &name);

}  // namespace db
