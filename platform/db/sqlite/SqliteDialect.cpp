#include "platform/db/sqlite/SqliteDialect.h"
#include "platform/db/ServerErrors.h"
#include "platform/db/DateText.h"

namespace db::sqlite {

QString routineFunctionName(const QString &routine)
{
    QString n = routine;
    n.replace(QLatin1Char('.'), QLatin1String("__"));
    return QStringLiteral("ora_r_") + n;
}

// A table of a schema is one table of the file named "SCHEMA.TABLE".
QString storedTableName(const QString &schema, const QString &table)
{
    return schema.toUpper() + QLatin1Char('.') + table.toUpper();
}

QString SqliteDialect::table(const QString &schema, const QString &table) const
{
    return QLatin1Char('"') + storedTableName(schema, table) + QLatin1Char('"');
}

QString SqliteDialect::routineCall(const QString &routine, const QStringList &args) const
{
    return routineFunctionName(routine) + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString SqliteDialect::sysdate() const { return QStringLiteral("ora_sysdate()"); }

QString SqliteDialect::user() const { return QStringLiteral("ora_user()"); }

QString SqliteDialect::dual() const { return QStringLiteral("(SELECT 'X' AS DUMMY) DUAL"); }

// A date is its stored text, which the session's functions read as a date.
QString SqliteDialect::dateTime(const QDateTime &value) const
{
    return QLatin1Char('\'') + canonicalDateText(value) + QLatin1Char('\'');
}

QString SqliteDialect::nvl(const QString &value, const QString &otherwise) const
{
    return QStringLiteral("coalesce(%1, %2)").arg(value, otherwise);
}

// ora_decode_index gives the first matching case (NULL matches NULL), so x is
// evaluated once and only the chosen result is.
QString SqliteDialect::decode(const QString &x, const std::vector<std::pair<QString, QString>> &cases,
                              const std::optional<QString> &otherwise) const
{
    QString index = QStringLiteral("ora_decode_index(") + x;
    QString whens;
    int n = 1;
    for (const auto &[search, result] : cases) {
        index += QStringLiteral(", ") + search;
        whens += QStringLiteral(" WHEN %1 THEN (%2)").arg(n++).arg(result);
    }
    // No parentheses around the CASE: after a name they would read as a call.
    QString text = QStringLiteral("CASE ") + index + QLatin1Char(')') + whens;
    if (otherwise)
        text += QStringLiteral(" ELSE (%1)").arg(*otherwise);
    return text + QStringLiteral(" END");
}

QString SqliteDialect::concat(const QString &left, const QString &right) const
{
    return QStringLiteral("ora_concat(%1, %2)").arg(left, right);
}

namespace {

// How SQLite spells each function of the server's: its own where it means the
// same for every argument the server takes, else one of the session's
// functions that carries the server's meaning (OracleFunctions.cpp).
struct Spelling {
    const char *server;
    const char *sqlite;
};

const Spelling kFunctions[] = {
    {"COUNT", "COUNT"},     {"SUM", "SUM"},
    {"MIN", "MIN"},         {"MAX", "MAX"},  // one argument: the aggregate, never SQLite's scalar min
    {"AVG", "AVG"},         {"ABS", "abs"},
    {"COALESCE", "coalesce"}, {"NULLIF", "nullif"},
    {"MOD", "mod"},         {"UPPER", "upper"},  // session functions: the server's MOD, Unicode case
    {"LOWER", "lower"},     {"CONCAT", "concat"},
    {"TRIM", "ora_trim"},   {"LTRIM", "ora_ltrim"},
    {"RTRIM", "ora_rtrim"}, {"REPLACE", "ora_replace"},
    {"SUBSTR", "ora_substr"}, {"INSTR", "ora_instr"},
    {"LENGTH", "ora_length"}, {"TRUNC", "ora_trunc"},  // dates and numbers
    {"ROUND", "ora_round"},
};

// The session's functions the other rewrites write.
const char *const kSessionFunctions[] = {"ora_sysdate", "ora_user",  "ora_concat", "ora_decode_index",
                                         "ora_add",     "ora_sub",   "ora_mul",    "ora_div",
                                         "like"};  // x LIKE y reaches SQLite as like(y, x)

}  // namespace

bool isTranslationFunction(const QString &sqliteName)
{
    if (sqliteName.startsWith(QLatin1String("ora_r_"), Qt::CaseInsensitive))
        return true;  // a routine of the catalog
    for (const Spelling &f : kFunctions)
        if (sqliteName.compare(QLatin1String(f.sqlite), Qt::CaseInsensitive) == 0)
            return true;
    for (const char *f : kSessionFunctions)
        if (sqliteName.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString SqliteDialect::arithmetic(const QString &left, const QString &op, const QString &right) const
{
    const char *fn = op == QLatin1String("+")   ? "ora_add"
                     : op == QLatin1String("-") ? "ora_sub"
                     : op == QLatin1String("*") ? "ora_mul"
                                                : "ora_div";
    return QStringLiteral("%1(%2, %3)").arg(QLatin1String(fn), left, right);
}

QString SqliteDialect::function(const QString &name, const QStringList &args) const
{
    for (const Spelling &f : kFunctions)
        if (name == QLatin1String(f.server))
            return QLatin1String(f.sqlite) + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The translation allowed a function this dialect cannot spell.
    throw ora::detailed(ora::FeatureNotSupported, name);
}

// SQLite puts NULLs first ascending and last descending: the opposite.
QString SqliteDialect::nullOrdering(bool descending) const
{
    return descending ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST");
}

sql::Translation translate(const QString &oracleSql, const sql::ServerNames &names)
{
    static const SqliteDialect dialect;
    return sql::translate(oracleSql, names, dialect);
}

}  // namespace db::sqlite
