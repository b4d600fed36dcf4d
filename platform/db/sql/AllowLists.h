#pragma once
// What the translation lets through to an engine: the plant server's
// functions, the words that are never called, the operators. Anything else
// is refused with the server's error before the engine sees the statement.
#include <QString>

namespace db::sql {

// The functions of the server's that a translation may call, each with the
// number of arguments it takes (maxArgs -1: any number). Every dialect spells
// each of them with the server's meaning; any other name is ORA-00904 and a
// wrong number of arguments ORA-00909, before the engine sees the statement.
struct ServerFunction {
    const char *name;
    int minArgs;
    int maxArgs;
};
const ServerFunction *serverFunction(const QString &upperName);

// Words that end an operand and are never called as functions, though a
// parenthesis may follow them (IN (...), VALUES (...), OVER (...)).
bool isKeyword(const QString &word);

// The operators the server has; any other is ORA-00911.
bool isAllowedOperator(const QString &op);

}  // namespace db::sql
