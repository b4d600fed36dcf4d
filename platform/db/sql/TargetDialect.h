#pragma once
// What a database engine must say for the pieces of the plant server's SQL
// that it spells differently. The translation recognises those pieces on the
// statement tree and asks the dialect for their text; everything else (names,
// literals, comments, operators it has not recognised) is written as it came.
// Arguments and operands reach the dialect already written in the target's
// SQL; a dialect puts them in place and never parses them: what it needs to
// know of a piece (a parameter standing alone in a sum, a literal's value)
// the translation tells it through the hook for that piece.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace db::sql {

// Where a bind parameter stands: alone as an operand of + or - (where an
// engine that types a parameter by what it meets would take the other
// operand's type), or anywhere else.
enum class ParameterUse { Value, SumOperand };

class TargetDialect {
public:
    virtual ~TargetDialect() = default;

    // An unquoted name (a keyword or an identifier) as the server keeps it:
    // `upper` is already upper case. The default writes it unquoted.
    virtual QString name(const QString &upper) const { return upper; }
    // A bind parameter: `upper` is its name as the server keeps it, `position`
    // its number (from 1) in the order the translation writes parameters; the
    // translation keeps the name of each position (Translation::parameters).
    // An argument the dialect writes twice keeps its parameters' numbers. The
    // default writes the name, :NAME.
    virtual QString parameter(const QString &upper, int position, ParameterUse use) const
    {
        Q_UNUSED(position);
        Q_UNUSED(use);
        return QLatin1Char(':') + upper;
    }
    // A table of a schema known to the server, both upper case.
    virtual QString table(const QString &schema, const QString &table) const = 0;
    // A column named with its schema and table: SCHEMA.TABLE.COLUMN.
    virtual QString tableColumn(const QString &schema, const QString &table, const QString &column) const
    {
        return this->table(schema, table) + QLatin1Char('.') + name(column);
    }
    // A call of a server function routine ("ZARKO.PKG_ZARKO.GET_EMPRESA"),
    // written with or without parentheses; `args` are empty for none.
    virtual QString routineCall(const QString &routine, const QStringList &args) const = 0;

    // The server's clock (a date-time to the second) and the session's login.
    virtual QString sysdate() const = 0;
    virtual QString user() const = 0;
    // What stands for the one-row table DUAL wherever it is named.
    virtual QString dual() const = 0;
    // DATE 'yyyy-MM-dd' and TIMESTAMP 'yyyy-MM-dd HH:mm:ss', already read and
    // checked: the value, to the second, as the engine keeps a date.
    virtual QString dateTime(const QDateTime &value) const = 0;
    // The literal '': the plant server has no empty string, it is NULL.
    virtual QString emptyString() const { return QStringLiteral("NULL"); }

    virtual QString nvl(const QString &value, const QString &otherwise) const = 0;
    // DECODE(x, s1, r1, ..., default): x evaluated once, NULL matches NULL,
    // the first match wins and only its result is evaluated.
    virtual QString decode(const QString &x, const std::vector<std::pair<QString, QString>> &cases,
                           const std::optional<QString> &otherwise) const = 0;
    // a || b: a NULL operand counts as ''; an empty result is NULL; numbers
    // print as the plant server prints them (2.0 -> 2, 0.5 -> .5).
    virtual QString concat(const QString &left, const QString &right) const = 0;
    // a + b, a - b, a * b, a / b as the server computes them: division is
    // exact (10 / 4 = 2.5) and a zero divisor is ORA-01476; a date plus or
    // minus a number of days (fractions too) is a date; a date minus a date
    // is the days between them.
    virtual QString arithmetic(const QString &left, const QString &op, const QString &right) const = 0;
    // A call of a function of the server's that the translation allows
    // (`serverFunction`, name upper case, arity already checked), spelled so
    // that it means on the engine what it means on the server.
    virtual QString function(const QString &name, const QStringList &args) const = 0;

    // Written after an ORDER BY item that names no NULLS order: the plant
    // server sorts NULLs last ascending and first descending. Empty when the
    // target already does.
    virtual QString nullOrdering(bool descending) const = 0;
    virtual QString minus() const { return QStringLiteral("EXCEPT"); }
    // The alias written after the n-th (from 1) subquery in a FROM clause
    // that has none (the plant server needs none); empty for no alias.
    virtual QString subqueryAlias(int) const { return QString(); }
};

}  // namespace db::sql
