#pragma once
// Leading and trailing blanks and control characters, as every layer trims them:
// the connection's parameters, the search word, the date fields.
#include <QString>

namespace textrules {

// Leading and trailing blanks and control characters removed (every character
// up to U+0020).
QString trimBlanksAndControls(const QString &s);

}  // namespace textrules
