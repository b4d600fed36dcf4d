// The statement lines of the search dialogs: the filter and ordering lines
// between the markers, the bound search word, the quoting of column names.
#include "search/SearchStatement.h"

#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

// Starting statement for the line tests: six lines, with the where marker at index 3, the order
// marker at index 4 and the ordering at index 5. Nothing stands between the markers yet, so the
// first filter written lands at index 4 and pushes the order marker and the ordering down by one.
QStringList openedLines()
{
    return {QStringLiteral("SELECT * FROM ("), QStringLiteral("SELECT A, B FROM T"), QStringLiteral(")"),
            kWhereMarker, kOrderMarker, QStringLiteral("ORDER BY \"A\"")};
}

}  // namespace

TEST(Predicado, BuildsTheComparisonAndTheBoundValue)
{
    struct Case {
        const char *op;
        const char *word;
        const char *comparison;
        const char *value;
    };
    // The LIKE operators differ only in where the percent sign is added to the value. The later
    // rows fix the edge cases: blanks, tabs and line ends around the word are trimmed, an empty
    // word becomes "%%", and wildcards typed by the user stay as they are, so "50%_x" turns into
    // "50%_x%".
    const Case cases[] = {
        {"Contendo", "abc", "LIKE :PALAVRA", "%abc%"},
        {"Iniciado", "abc", "LIKE :PALAVRA", "abc%"},
        {"Finalizado", "abc", "LIKE :PALAVRA", "%abc"},
        {"=", "abc", "= :PALAVRA", "abc"},
        {"<", "abc", "< :PALAVRA", "abc"},
        {"<=", "abc", "<= :PALAVRA", "abc"},
        {">", "abc", "> :PALAVRA", "abc"},
        {">=", "abc", ">= :PALAVRA", "abc"},
        {"<>", "abc", "<> :PALAVRA", "abc"},
        {"Contendo", " \t abc \r\n", "LIKE :PALAVRA", "%abc%"},
        {"Contendo", "", "LIKE :PALAVRA", "%%"},
        {"Iniciado", "50%_x", "LIKE :PALAVRA", "50%_x%"},
        {"=", "x' OR '1'='1", "= :PALAVRA", "x' OR '1'='1"},
    };
    for (const auto &c : cases) {
        const Predicate p = Predicado(QString::fromUtf8(c.op), QString::fromUtf8(c.word));
        EXPECT_EQ(p.comparison, QString::fromUtf8(c.comparison)) << c.op << " " << c.word;
        EXPECT_EQ(p.value, QString::fromUtf8(c.value)) << c.op << " " << c.word;
    }
}

TEST(Predicado, RefusesAnOperatorOutsideTheList)
{
    // The operator becomes part of the statement text, unlike the word, so anything but an exact
    // entry of the list has to throw, the empty operator included.
    EXPECT_THROW(Predicado(QStringLiteral("= 1 OR 1 ="), QStringLiteral("x")), std::invalid_argument);
    EXPECT_THROW(Predicado(QString(), QStringLiteral("x")), std::invalid_argument);
}

TEST(ColumnNames, AreQuotedWithEmbeddedQuotesDoubledAndMustBeResultColumns)
{
    EXPECT_EQ(quoteIdentifier(QStringLiteral("DESCRICAO")), QStringLiteral("\"DESCRICAO\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("A\"B")), QStringLiteral("\"A\"\"B\""));
    const QStringList columns = {QStringLiteral("ID"), QStringLiteral("A\"B")};
    EXPECT_EQ(quoteResultColumn(QStringLiteral("A\"B"), columns), QStringLiteral("\"A\"\"B\""));
    // The name is compared whole with the result columns, so starting with a known name such as ID
    // is not enough.
    EXPECT_THROW(quoteResultColumn(QStringLiteral("ID\" DESC, \"X"), columns), UnknownColumn);
    // The comparison is case-sensitive: "id" does not match the column "ID".
    EXPECT_THROW(quoteResultColumn(QStringLiteral("id"), columns), UnknownColumn);
    EXPECT_THROW(quoteResultColumn(QString(), columns), UnknownColumn);
}

TEST(FilterLine, SecondSearchReplacesTheFirstAndKeepsTheOrdering)
{
    db::Query q;
    q.setSql(openedLines());
    // This first filter must leave no trace: the expected lines below hold a single WHERE, on the
    // second column.
    writeFilter(q, QStringLiteral("\"A\""), CaseChoice::Upper, QStringLiteral("Contendo"), QStringLiteral("x"));
    // Lower applies to both sides: the column is wrapped in Lower() in the statement, while the
    // word is folded before binding, including letters outside ASCII. "AbÇ" becomes "abç", then
    // gets its trailing percent sign.
    const QString word = writeFilter(q, QStringLiteral("\"B\""), CaseChoice::Lower, QStringLiteral("Iniciado"),
                                     QStringLiteral("AbÇ"));
    const QStringList expected = {QStringLiteral("SELECT * FROM ("), QStringLiteral("SELECT A, B FROM T"),
                                  QStringLiteral(")"), kWhereMarker,
                                  QStringLiteral("WHERE Lower(\"B\") LIKE :PALAVRA"), kOrderMarker,
                                  QStringLiteral("ORDER BY \"A\"")};
    EXPECT_EQ(q.sql(), expected);
    EXPECT_EQ(word, QStringLiteral("abç%"));
    // Writing the filter only returns the value; binding it to the parameter is a separate step,
    // done after the lines are in place.
    bindWord(q, word);
    EXPECT_EQ(q.param(kWordParam).value().toString(), QStringLiteral("abç%"));
}

TEST(FilterLine, TheWordNeverReachesTheStatementText)
{
    // Reference statement written with a harmless word; every other word must give exactly the
    // same lines and differ only in the returned value.
    db::Query plain;
    plain.setSql(openedLines());
    writeFilter(plain, QStringLiteral("\"A\""), CaseChoice::Exact, QStringLiteral("="), QStringLiteral("a"));
    for (const char *hostile : {"x' OR 1=1 --", "\"A\" IS NOT NULL --", "%", "_", "*/ DROP TABLE T /*"}) {
        db::Query q;
        q.setSql(openedLines());
        const QString value = writeFilter(q, QStringLiteral("\"A\""), CaseChoice::Exact, QStringLiteral("="),
                                          QString::fromUtf8(hostile));
        EXPECT_EQ(q.sql(), plain.sql()) << hostile;
        EXPECT_EQ(value, QString::fromUtf8(hostile));
    }
}

TEST(OrderingLine, TitleClickReplacesTheOrderingAndLeavesTheFilter)
{
    db::Query q;
    q.setSql(openedLines());
    writeFilter(q, QStringLiteral("\"A\""), CaseChoice::Exact, QStringLiteral("="), QStringLiteral("a"));
    writeOrdering(q, QStringLiteral("\"B\""));
    // Repeating the call shows that the ordering is replaced, not added: the six opening lines
    // plus one filter line stay at seven.
    writeOrdering(q, QStringLiteral("\"B\""));
    ASSERT_EQ(q.sql().size(), 7);
    EXPECT_EQ(q.sql().at(4), QStringLiteral("WHERE \"A\" = :PALAVRA"));
    EXPECT_EQ(q.sql().at(5), kOrderMarker);
    EXPECT_EQ(q.sql().at(6), QStringLiteral("ORDER BY \"B\""));
}

TEST(Markers, TheLastLineHoldingTheMarkerCounts)
{
    // The marker stands alone at index 1 and at the end of a longer line at index 3, so the search
    // has to match part of a line and prefer the later hit.
    const QStringList lines = {QStringLiteral("a"), kWhereMarker, QStringLiteral("b"),
                               QStringLiteral("x ") + kWhereMarker};
    EXPECT_EQ(lastLineContaining(lines, kWhereMarker), 3);
    // An absent marker gives 0 rather than a negative index.
    EXPECT_EQ(lastLineContaining(lines, kOrderMarker), 0);
}
