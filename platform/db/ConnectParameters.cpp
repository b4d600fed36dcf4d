/*
 * Normalises connection values, so that logins differing only in case or outer blanks compare
 * equal.
 */
#include "platform/db/ConnectParameters.h"

#include "platform/text/Trimming.h"

namespace db {

QString connectTarget(const QString &database) { return textrules::trimBlanksAndControls(database); }

QString connectLogin(const QString &userName) { return textrules::trimBlanksAndControls(userName).toUpper(); }

}  // namespace db
