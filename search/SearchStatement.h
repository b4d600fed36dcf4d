#pragma once
// The statement of a search dialog is kept as lines around two marker
// comments; a search rewrites only the filter after the WHERE marker, a title
// click only the ordering after the ORDER BY marker. The search word never
// becomes statement text: it travels as the bound parameter :PALAVRA, and
// every column name written into the text is checked against the result
// columns and quoted as an identifier.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace db { class Query; }

namespace search {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");
// Name of the bound search word (or LIKE pattern) in the filter line.
inline const QString kWordParam = QStringLiteral("PALAVRA");

// The nine operators of the operator list, in list order.
QStringList operatorTexts();

// A column name that the caller's statement does not return.
class UnknownColumn : public std::runtime_error {
public:
    explicit UnknownColumn(const QString &column);
    const QString &column() const { return m_column; }

private:
    QString m_column;
};

// "name" with embedded double quotes doubled, as the server quotes a name
// (db::quoteIdentifier).
QString quoteIdentifier(const QString &name);

// The quoted name, after checking that it is one of the result columns
// (exact spelling); throws UnknownColumn otherwise.
QString quoteResultColumn(const QString &name, const QStringList &resultColumns);

// The comparison of the filter line for an operator text and the word: its
// statement text (always against :PALAVRA) and the value to bind there.
struct Predicate {
    QString comparison;  // "LIKE :PALAVRA", "<= :PALAVRA" ...
    QString value;       // the trimmed word, with the LIKE pattern's percent signs
};
Predicate Predicado(const QString &operador, const QString &valor);

// How the search word meets the column: the case choice of the radio buttons.
enum class CaseChoice { Upper, Lower, Exact };

// Index of the last line containing marker; 0 when no line holds it.
int lastLineContaining(const QStringList &lines, const QString &marker);

// Drops the previous filter (WHERE marker and filter line) and writes the
// WHERE marker and the new filter line in their place. quotedColumn must
// already be checked (quoteResultColumn). Returns the value for :PALAVRA,
// which the caller binds once the statement text is complete.
QString writeFilter(db::Query &query, const QString &quotedColumn, CaseChoice caseChoice,
                    const QString &operatorText, const QString &searchText);

// Binds the search word (or pattern) as a character parameter.
void bindWord(db::Query &query, const QString &value);

// Drops everything from the ORDER BY marker on and writes the marker and
// "ORDER BY <quotedColumn>".
void writeOrdering(db::Query &query, const QString &quotedColumn);

// Result column names of the query's statement, read from a run whose rows
// are not fetched.
QStringList resultColumnNames(db::Query &query);

}  // namespace search
