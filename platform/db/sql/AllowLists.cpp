/*
 * Answers three questions about a statement's text: which function a name calls and with how many
 * arguments, whether a word is a keyword, and whether an operator is accepted. Each answer comes
 * from a constant list built into its lookup, so calls share no state and may come in any order.
 */
#include "platform/db/sql/AllowLists.h"
#include "platform/db/sql/StatementTree.h"

#include <QStringList>

namespace db::sql {

// The comparison is exact, so "substr" finds nothing where "SUBSTR" does. The pointer refers to
// the static table and stays valid after the call; the caller must not free it.
const ServerFunction *serverFunction(const QString &upperName)
{
    // The counts are only recorded here, not checked. A caller has to test maxArgs for -1 before
    // comparing, or COALESCE would refuse every call.
    static const ServerFunction functions[] = {
        {"COUNT", 1, 1},  // also COUNT(*) and COUNT(DISTINCT x)
        {"SUM", 1, 1},      {"MIN", 1, 1},     {"MAX", 1, 1},    {"AVG", 1, 1},     {"ABS", 1, 1},
        {"COALESCE", 2, -1}, {"NULLIF", 2, 2}, {"MOD", 2, 2},    {"UPPER", 1, 1},   {"LOWER", 1, 1},
        {"CONCAT", 2, 2},   {"TRIM", 1, 1},    {"LTRIM", 1, 2},  {"RTRIM", 1, 2},   {"REPLACE", 2, 3},
        {"SUBSTR", 2, 3},   {"INSTR", 2, 4},   {"LENGTH", 1, 1}, {"TRUNC", 1, 2},   {"ROUND", 1, 2},
    };
    for (const ServerFunction &f : functions)
        if (upperName == QLatin1String(f.name))
            return &f;
    return nullptr;
}

bool isKeyword(const QString &word)
{
    static const char *const words[] = {
        "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "IN", "IS", "LIKE", "BETWEEN", "EXISTS",
        "AS", "ON", "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "FULL", "CROSS", "GROUP", "BY",
        "ORDER", "HAVING", "UNION", "ALL", "DISTINCT", "WHEN", "THEN", "ELSE", "END", "ASC", "DESC",
        "NULLS", "FIRST", "LAST", "ESCAPE", "INTERSECT", "MINUS", "EXCEPT", "WITH", "OVER",
        "PARTITION", "USING", "CASE", "ANY", "SOME", "PRIOR", "CONNECT", "START", "FOR", "UPDATE",
        "INTO", "VALUES", "SET", "LIMIT", "OFFSET", "FETCH", "ROWS", "ONLY"};
    for (const char *w : words)
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The identifier test comes first, so the token's text is compared only for a node that passed it.
bool isKeyword(const Node &n) { return isIdentifier(n) && isKeyword(n.tok.text); }

bool isAllowedOperator(const QString &op)
{
    // The whole text must equal one entry: "<=" passes, "=<" does not.
    static const QStringList ok{QStringLiteral("||"), QStringLiteral("<="), QStringLiteral(">="),
                                QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("^="),
                                QStringLiteral("+"),  QStringLiteral("-"),  QStringLiteral("*"),
                                QStringLiteral("/"),  QStringLiteral("="),  QStringLiteral("<"),
                                QStringLiteral(">")};
    return ok.contains(op);
}

}  // namespace db::sql
