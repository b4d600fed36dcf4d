#include "platform/db/postgres/PgDialect.h"

#include "platform/db/DbError.h"
#include "platform/db/DateText.h"
#include "platform/db/QuotedName.h"
#include "platform/db/postgres/PgSession.h"
#include "platform/db/sql/SqlTokenizer.h"
#include "platform/db/sql/Translation.h"

#include <set>

namespace db::postgres {

namespace {

// Words the server reads as SQL itself (keywords, type names and the built-in
// functions the plant server shares with it): written unquoted. Every other
// unquoted name is a table, column, alias or schema, kept upper case by the
// plant server, so it is quoted upper case (the server would fold it down).
const std::set<QString> &sqlWords()
{
    static const std::set<QString> words = [] {
        std::set<QString> w;
        for (const char *s :
             {"ALL", "AND", "ANY", "AS", "ASC", "BETWEEN", "BY", "CASE", "CAST", "CROSS", "DESC", "DISTINCT", "ELSE",
              "END", "ESCAPE", "EXCEPT", "EXISTS", "FALSE", "FETCH", "FIRST", "FOR", "FROM", "FULL", "GROUP",
              "HAVING", "IN", "INNER", "INTERSECT", "INTERVAL", "IS", "JOIN", "LAST", "LEFT", "LIKE", "LIMIT", "NATURAL",
              "NOT", "NULL", "NULLS", "OFFSET", "ON", "ONLY", "OR", "ORDER", "OUTER", "OVER", "PARTITION", "RIGHT",
              "ROW", "ROWS", "SELECT", "SET", "SOME", "THEN", "TRUE", "UNION", "USING", "VALUES", "WHEN", "WHERE",
              "WITH", "NEXT", "INSERT", "INTO", "UPDATE", "DELETE", "CREATE", "DROP", "ALTER", "TABLE", "VIEW",
              "GRANT", "REVOKE", "TRUNCATE", "DATE", "TIMESTAMP", "VARCHAR", "CHAR", "INTEGER", "NUMERIC", "TEXT",
              // functions of both servers
              "COUNT", "SUM", "MIN", "MAX", "AVG", "COALESCE", "NULLIF", "GREATEST", "LEAST", "UPPER", "LOWER",
              "TRIM", "LTRIM", "RTRIM", "LENGTH", "REPLACE", "ROUND", "ABS", "MOD", "FLOOR", "CEIL", "POWER",
              "SQRT", "SIGN", "LPAD", "RPAD", "CONCAT", "SUBSTR", "INSTR", "TRUNC", "TO_CHAR", "TO_DATE",
              "TO_NUMBER", "ADD_MONTHS", "LAST_DAY", "MONTHS_BETWEEN", "INITCAP", "CHR", "ASCII", "ROW_NUMBER",
              "RANK", "DENSE_RANK"})
            w.insert(QString::fromLatin1(s));
        return w;
    }();
    return words;
}

class PgDialect : public sql::TargetDialect {
public:
    QString name(const QString &upper) const override
    {
        return sqlWords().count(upper) ? upper : quoteIdentifier(upper);
    }
    // Parameters are numbered. One alone as an operand of + or -, bound
    // without a type, would be taken for whatever the other side is (a date
    // minus '2' would read '2' as a date), so its value is read as the plant
    // server reads it.
    QString parameter(const QString &, int position, sql::ParameterUse use) const override
    {
        const QString n = QStringLiteral("$%1").arg(position);
        return use == sql::ParameterUse::SumOperand ? QStringLiteral("sys_catalog.ora_operand(%1)").arg(n) : n;
    }
    QString table(const QString &schema, const QString &table) const override
    {
        return quoteIdentifier(schema) + QLatin1Char('.') + quoteIdentifier(table);
    }
    // "ZARKO.PKG_ZARKO.GET_EMPRESA" is the function "PKG_ZARKO.GET_EMPRESA" of schema "ZARKO".
    QString routineCall(const QString &routine, const QStringList &args) const override
    {
        const qsizetype dot = routine.indexOf(QLatin1Char('.'));
        return quoteIdentifier(routine.left(dot)) + QLatin1Char('.') + quoteIdentifier(routine.mid(dot + 1)) + QLatin1Char('(')
            + args.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // The server's clock, to the second, in the server's time zone.
    QString sysdate() const override { return QStringLiteral("LOCALTIMESTAMP(0)"); }
    QString user() const override { return QStringLiteral("upper(CAST(SESSION_USER AS text))"); }
    QString dual() const override { return QStringLiteral("oracle.dual"); }
    // A date-time to the second, as SYSDATE and bound dates are.
    QString dateTime(const QDateTime &value) const override
    {
        return QStringLiteral("CAST('%1' AS timestamp(0))").arg(canonicalDateText(value));
    }
    QString nvl(const QString &value, const QString &otherwise) const override
    {
        return QStringLiteral("coalesce(%1, %2)").arg(value, otherwise);
    }
    // x is evaluated once, in a one-row subquery; NULL matches NULL.
    QString decode(const QString &x, const std::vector<std::pair<QString, QString>> &cases,
                   const std::optional<QString> &otherwise) const override
    {
        QString text = QStringLiteral("(SELECT CASE");
        for (const auto &[search, result] : cases)
            text += QStringLiteral(" WHEN ora_decode_.v IS NOT DISTINCT FROM (%1) THEN (%2)").arg(search, result);
        if (otherwise)
            text += QStringLiteral(" ELSE (%1)").arg(*otherwise);
        return text + QStringLiteral(" END FROM (SELECT (%1) AS v) ora_decode_)").arg(x);
    }
    // concat() reads NULL as ''; the plant server has no empty string; each
    // value is written as the plant server writes it (sys_catalog.ora_text).
    QString concat(const QString &left, const QString &right) const override
    {
        return QStringLiteral("nullif(concat(sys_catalog.ora_text(%1), sys_catalog.ora_text(%2)), '')").arg(left, right);
    }
    // Exact division (numeric), a zero divisor is the server's 22012, read as
    // ORA-01476. + and - are the catalog's operators, which know dates and
    // days (server_functions.sql).
    QString arithmetic(const QString &left, const QString &op, const QString &right) const override
    {
        if (op == QLatin1String("/"))
            return QStringLiteral("(CAST(%1 AS numeric) / %2)").arg(left, right);
        if (op == QLatin1String("+") || op == QLatin1String("-"))
            return QStringLiteral("(%1 OPERATOR(sys_catalog.%2) %3)").arg(left, op, right);
        return QStringLiteral("(%1 %2 %3)").arg(left, op, right);
    }
    // The allowed functions, with the plant server's NULL for an empty text.
    QString function(const QString &name, const QStringList &args) const override
    {
        const QString list = args.join(QStringLiteral(", "));
        if (name == QLatin1String("CONCAT") || name == QLatin1String("TRIM") || name == QLatin1String("LTRIM")
            || name == QLatin1String("RTRIM")) {
            const QString pg = name == QLatin1String("TRIM") ? QStringLiteral("btrim") : name.toLower();
            return QStringLiteral("nullif(%1(%2), '')").arg(pg, list);
        }
        if (name == QLatin1String("REPLACE")) {
            const QString with = args.size() > 2 ? QStringLiteral("coalesce(%1, '')").arg(args[2]) : QStringLiteral("''");
            return QStringLiteral("CASE WHEN (%2) IS NULL THEN (%1) ELSE nullif(replace(%1, %2, %3), '') END")
                .arg(args[0], args[1], with);
        }
        // Of a date or of a number, as the plant server reads them.
        if (name == QLatin1String("TRUNC") || name == QLatin1String("ROUND"))
            return QStringLiteral("sys_catalog.ora_%1(%2)").arg(name.toLower(), list);
        // A number or a date is measured as the plant server writes it.
        if (name == QLatin1String("LENGTH"))
            return QStringLiteral("length(sys_catalog.ora_text(%1))").arg(list);
        // orafce's namesakes follow the plant server's rules for positions;
        // a piece of nothing is NULL there.
        if (name == QLatin1String("SUBSTR"))
            return QStringLiteral("nullif(oracle.substr(%1), '')").arg(list);
        if (name == QLatin1String("INSTR") || name == QLatin1String("MOD"))
            return QStringLiteral("oracle.%1(%2)").arg(name.toLower(), list);
        return name.toLower() + QLatin1Char('(') + list + QLatin1Char(')');
    }
    // The server already sorts NULLs last ascending and first descending.
    QString nullOrdering(bool) const override { return QString(); }
    // The server wants a name for every subquery in FROM.
    QString subqueryAlias(int n) const override { return QStringLiteral("ora_subquery_%1").arg(n); }
};

bool isRead(const QString &sql)
{
    for (const sql::Token &t : sql::tokenize(sql)) {
        if (t.kind == sql::TokenKind::Whitespace || t.kind == sql::TokenKind::LineComment
            || t.kind == sql::TokenKind::BlockComment || (t.kind == sql::TokenKind::Punct && t.text == QLatin1String("(")))
            continue;
        return t.kind == sql::TokenKind::Identifier
            && (t.text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0
                || t.text.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0);
    }
    return false;
}

const PgDialect &dialect()
{
    static const PgDialect d;
    return d;
}

}  // namespace

sql::Translation translate(const QString &oracleSql, const sql::ServerNames &names)
{
    return sql::translate(oracleSql, names, dialect());
}

ServerSql toServerSql(const QString &oracleSql, const PgSessionCore &session)
{
    const sql::Translation t = translate(oracleSql, session.catalog);
    ServerSql out;
    switch (t.kind) {
    case sql::Translation::Kind::SetRole:
        // The password stays here: the driver answers the server's challenge
        // with a proof made from it (PgRoleProof), sent as a value.
        out.kind = ServerSql::Kind::SetRole;
        out.reads = false;
        out.text = QStringLiteral("SELECT sys_catalog.set_role($1, $2)");
        out.literals = {t.role.isEmpty() ? QVariant() : QVariant(t.role),
                        t.hasRolePassword ? QVariant(t.rolePassword) : QVariant()};
        return out;
    case sql::Translation::Kind::Block: {
        out.kind = ServerSql::Kind::Block;
        out.reads = false;
        int params = 0;
        for (const sql::BlockArg &a : t.args)
            params += a.isParam ? 1 : 0;
        QStringList args;
        int literal = 0;
        for (const sql::BlockArg &a : t.args) {
            if (a.isParam) {
                out.parameters.push_back(a.param);
                args << QStringLiteral("$%1").arg(out.parameters.size());
            } else {
                out.literals.push_back(a.literal);
                args << QStringLiteral("$%1").arg(params + ++literal);
            }
        }
        out.text = QStringLiteral("SELECT ") + dialect().routineCall(t.routine, args);
        return out;
    }
    case sql::Translation::Kind::Sql:
        break;
    }
    out.text = t.sql;
    out.parameters = t.parameters;
    out.reads = isRead(oracleSql);
    out.names.columns = t.columns;
    return out;
}

}  // namespace db::postgres
