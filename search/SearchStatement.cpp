/*
 * Rewrites the filter and the ordering of a search statement that a db::Query holds as a list of
 * lines, finding the places to change by their marker comments. Column names are expected to pass
 * quoteResultColumn, against the list from resultColumnNames, before they reach writeFilter or
 * writeOrdering. writeFilter returns the value that bindWord sets afterwards. The WHERE marker has
 * to stand above the ORDER BY marker, because writeFilter replaces the lines between them and
 * writeOrdering everything down to the end.
 */
#include "search/SearchStatement.h"

#include "platform/db/Query.h"
#include "platform/db/QuotedName.h"
#include "platform/text/Trimming.h"

namespace search {

// Predicado compares against these exact texts, so an entry changed here has to change there too,
// or the search throws std::invalid_argument.
QStringList operatorTexts()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

UnknownColumn::UnknownColumn(const QString &column)
    : std::runtime_error(QStringLiteral("A coluna \"%1\" não faz parte do resultado da pesquisa.")
                             .arg(column)
                             .toStdString()),
      m_column(column)
{
}

QString quoteIdentifier(const QString &name) { return db::quoteIdentifier(name); }

QString quoteResultColumn(const QString &name, const QStringList &resultColumns)
{
    // contains() is case-sensitive, so "nome" is refused when the result column is "NOME".
    if (name.isEmpty() || !resultColumns.contains(name))
        throw UnknownColumn(name);
    return quoteIdentifier(name);
}

// With the value " ana ", Contendo binds "%ana%", Iniciado "ana%" and Finalizado "%ana", while
// "<=" gives the text "<= :PALAVRA" and binds plain "ana".
Predicate Predicado(const QString &operador, const QString &valor)
{
    const QString word = textrules::trimBlanksAndControls(valor);
    const QString bound = QLatin1Char(':') + kWordParam;
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + bound, QLatin1Char('%') + word + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE ") + bound, word + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE ") + bound, QLatin1Char('%') + word};
    // Only the fixed comparison operators may reach the statement text.
    static const QStringList comparisons = {QStringLiteral("="),  QStringLiteral("<"),
                                            QStringLiteral("<="), QStringLiteral(">"),
                                            QStringLiteral(">="), QStringLiteral("<>")};
    if (!comparisons.contains(operador))
        throw std::invalid_argument(
            QStringLiteral("Operador de pesquisa desconhecido: \"%1\"").arg(operador).toStdString());
    return {operador + QLatin1Char(' ') + bound, word};
}

int lastLineContaining(const QStringList &lines, const QString &marker)
{
    // Starting at 0 makes a missing marker look like one on the first line, so the statement must
    // already hold its marker when a caller relies on the index.
    int found = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(marker))
            found = i;
    return found;
}

// Has to fold the same way as caseWord: with Upper, the word "Ana" is bound as "ANA" and compared
// with Upper("NOME"). Folding one side alone would lose matches.
static QString columnExpression(const QString &quotedColumn, CaseChoice caseChoice)
{
    switch (caseChoice) {
    case CaseChoice::Upper:
        return QStringLiteral("Upper(") + quotedColumn + QLatin1Char(')');
    case CaseChoice::Lower:
        return QStringLiteral("Lower(") + quotedColumn + QLatin1Char(')');
    case CaseChoice::Exact:
        break;
    }
    return quotedColumn;
}

static QString caseWord(const QString &text, CaseChoice caseChoice)
{
    switch (caseChoice) {
    case CaseChoice::Upper:
        return text.toUpper();
    case CaseChoice::Lower:
        return text.toLower();
    case CaseChoice::Exact:
        break;
    }
    return text;
}

QString writeFilter(db::Query &query, const QString &quotedColumn, CaseChoice caseChoice,
                    const QString &operatorText, const QString &searchText)
{
    const QStringList &lines = query.sql();
    const int whereIndex = lastLineContaining(lines, kWhereMarker);
    const int orderIndex = lastLineContaining(lines, kOrderMarker);
    // Removes the WHERE marker and the previous filter line; the ORDER BY
    // marker and the ordering line stay where they are.
    for (int n = orderIndex - whereIndex; n > 0; --n)
        query.removeLine(whereIndex);

    const Predicate predicate = Predicado(operatorText, caseWord(searchText, caseChoice));
    query.insertLine(whereIndex, kWhereMarker);
    query.insertLine(whereIndex + 1, QStringLiteral("WHERE ") + columnExpression(quotedColumn, caseChoice)
                                         + QLatin1Char(' ') + predicate.comparison);
    return predicate.value;
}

void bindWord(db::Query &query, const QString &value)
{
    query.param(kWordParam).setAsString(value);
}

void writeOrdering(db::Query &query, const QString &quotedColumn)
{
    const int orderIndex = lastLineContaining(query.sql(), kOrderMarker);
    while (query.sql().size() > orderIndex)
        query.removeLine(orderIndex);
    query.addLine(kOrderMarker);
    query.addLine(QStringLiteral("ORDER BY ") + quotedColumn);
}

QStringList resultColumnNames(db::Query &query)
{
    query.open();
    QStringList names;
    for (int i = 0; i < query.fieldCount(); ++i)
        names << query.field(i).name();
    query.close();
    return names;
}

}  // namespace search
