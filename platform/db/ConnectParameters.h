#pragma once
// The Database value and the login as every driver and the registry read them.
#include <QString>

namespace db {

// The Database value as every driver and the registry read it: trimmed by
// the text rule of every layer (textrules::trimBlanksAndControls).
QString connectTarget(const QString &database);
// The login: trimmed by the same rule and upper case, as the server reports
// USER and as the SQLite file's catalog keeps its logins. (The password is
// taken as it is.)
QString connectLogin(const QString &userName);

}  // namespace db
