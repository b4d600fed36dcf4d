#pragma once
// Finds the named parameters (":NAME") of an SQL text without a database:
// string literals, quoted identifiers and comments are skipped. Names come back
// upper-cased, each once, in order of first appearance.
#include <QString>
#include <vector>

namespace db {

std::vector<QString> scanParameterNames(const QString &sql);

}  // namespace db
