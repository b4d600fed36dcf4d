#include "platform/db/sqlite/SqliteDialect.h"

namespace db::sqlite {

QString routineFunctionName(const QString &routine)
{
    QString n = routine;
    n.replace(QLatin1Char('.'), QLatin1String("__"));
    return QStringLiteral("ora_r_") + n;
}

// A table of a schema is one table of the file named "SCHEMA.TABLE".
QString SqliteDialect::table(const QString &schema, const QString &table) const
{
    return QLatin1Char('"') + ServerAdmin::storedTableName(schema, table) + QLatin1Char('"');
}

QString SqliteDialect::routineCall(const QString &routine, const QStringList &args) const
{
    return routineFunctionName(routine) + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString SqliteDialect::sysdate() const { return QStringLiteral("ora_sysdate()"); }

QString SqliteDialect::user() const { return QStringLiteral("ora_user()"); }

QString SqliteDialect::dual() const { return QStringLiteral("(SELECT 'X' AS DUMMY) DUAL"); }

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
    QString text = QStringLiteral("(CASE ") + index + QLatin1Char(')') + whens;
    if (otherwise)
        text += QStringLiteral(" ELSE (%1)").arg(*otherwise);
    return text + QStringLiteral(" END)");
}

QString SqliteDialect::concat(const QString &left, const QString &right) const
{
    return QStringLiteral("ora_concat(%1, %2)").arg(left, right);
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
