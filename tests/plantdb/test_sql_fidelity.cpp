// The plant server's meaning of expressions, through the module's own driver
// and session as `plantdb sql` runs them: each row is the server's documented
// result, or its error; the engine's own functions and operators are refused
// instead of answering with the engine's meaning.
#include "fixtures/PlantFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

struct Expression {
    const char *expr;      // written into SELECT <expr> FROM DUAL
    const char *expected;  // the value as text, <null>, or ORA-nnnnn
    // Where the PostgreSQL server reports the same fault as a plain syntax
    // error, the code both drivers give a syntax error.
    const char *onServer = nullptr;
};

// :d is 2024-03-05 10:30:00, :e 2024-03-04 22:30:00 and :n the number 2 throughout.
const Expression kExpressions[] = {
    // numbers divide exactly; a zero divisor is an error, not NULL
    {"10/4", "2.5"},
    {"7/2*2", "7"},
    {"1/0", "ORA-01476"},
    {"1/NULL", "<null>"},
    {"'5' + 1", "6"},
    {"'abc' + 1", "ORA-01722"},
    {"'5' + '6'", "11"},
    {"'5' - 'x'", "ORA-01722"},
    {"2 * 3 || 'x'", "6x"},
    {"/ 2", "ORA-00936"},
    {"|| 'x'", "ORA-00936"},
    // a rewritten piece never turns into a call of the name before it
    {"1 FROM DUAL DUAL", "ORA-00933", "ORA-00900"},
    // a date plus or minus days is a date; a date minus a date is days
    {":d + 1", "2024-03-06 10:30:00"},
    {"1 + :d", "2024-03-06 10:30:00"},
    {":d - 1", "2024-03-04 10:30:00"},
    {":d + 0.5", "2024-03-05 22:30:00"},
    {":d - :e", "0.5"},
    {":d + :n", "2024-03-07 10:30:00"},
    {":d - :n", "2024-03-03 10:30:00"},
    {":n - :n * 2", "-2"},
    {":d + :e", "ORA-00975"},
    {"1 - :d", "ORA-00932"},
    {":d * 2", "ORA-00932"},
    // date-time literals are dates; a malformed one is the server's error
    {"DATE '2026-03-01'", "2026-03-01 00:00:00"},
    {"TIMESTAMP '2026-03-01 10:00:00'", "2026-03-01 10:00:00"},
    {"DATE '2024-02-28' + 1", "2024-02-29 00:00:00"},
    {"TIMESTAMP '2026-03-01 18:00:00' - DATE '2026-03-01'", "0.75"},
    {"DATE '2026-03-01' - :d", "725.5625"},
    {"DATE '2026-13-01'", "ORA-01843"},
    {"DATE '2026-02-30'", "ORA-01847"},
    {"DATE '2026-03-01 10:00:00'", "ORA-01861"},
    {"TIMESTAMP '2026-03-01 10:00:60'", "ORA-01852"},
    // TRUNC and ROUND of dates and numbers
    {"TRUNC(:d)", "2024-03-05 00:00:00"},
    {"TRUNC(:d) - 1", "2024-03-04 00:00:00"},
    {"TRUNC(:d, 'MM')", "2024-03-01 00:00:00"},
    {"TRUNC(:d, 'YYYY')", "2024-01-01 00:00:00"},
    {"TRUNC(:d, 'HH24')", "2024-03-05 10:00:00"},
    {"ROUND(:d)", "2024-03-05 00:00:00"},
    {"ROUND(:d + 0.1)", "2024-03-06 00:00:00"},
    {"ROUND(:d, 'MM')", "2024-03-01 00:00:00"},
    // the edges of ROUND's middle: the 15th stays in its month, the 16th at
    // midnight goes to the next; the 16th of a quarter's second month; 1 July
    {"ROUND(TRUNC(:d, 'MM') + 14 + 86399/86400, 'MM')", "2024-03-01 00:00:00"},
    {"ROUND(TRUNC(:d, 'MM') + 15, 'MM')", "2024-04-01 00:00:00"},
    {"ROUND(TRUNC(:d, 'YYYY') + 45 + 86399/86400, 'Q')", "2024-01-01 00:00:00"},
    {"ROUND(TRUNC(:d, 'YYYY') + 46, 'Q')", "2024-04-01 00:00:00"},
    {"ROUND(TRUNC(:d, 'YYYY') + 181 + 86399/86400, 'YYYY')", "2024-01-01 00:00:00"},
    {"ROUND(TRUNC(:d, 'YYYY') + 182, 'YYYY')", "2025-01-01 00:00:00"},
    {"TRUNC(:d, 'XX')", "ORA-01821"},
    {"TRUNC(2.789, 2)", "2.78"},
    {"TRUNC(-7.9)", "-7"},
    {"ROUND(2.675, 2)", "2.68"},
    {"ROUND(-2.5)", "-3"},
    {"ROUND(1234, -2)", "1200"},
    // text functions: '' is NULL, positions as the server counts them
    {"REPLACE('abc', 'b', NULL)", "ac"},
    {"REPLACE('abc', 'b')", "ac"},
    {"REPLACE('abc', NULL, 'x')", "abc"},
    {"REPLACE('b', 'b')", "<null>"},
    // one value in two places of what the engine runs
    {"REPLACE(:n, '2', 'x')", "x"},
    {"SUBSTR('abcdef', 0, 2)", "ab"},
    {"SUBSTR('abcdef', -3, 2)", "de"},
    {"SUBSTR('abc', 5)", "<null>"},
    {"SUBSTR('abc', 2, 0)", "<null>"},
    {"TRIM('   ')", "<null>"},
    // text functions: what is left of nothing is NULL, as '' is
    {"REPLACE('ab', 'ab')", "<null>"},
    {"LTRIM('xx', 'x')", "<null>"},
    {"LTRIM('xxa', 'x')", "a"},
    {"INSTR('abcabc', 'b', 1, 2)", "5"},
    {"INSTR('abcabc', 'b', -1)", "5"},
    {"LENGTH(2.0)", "1"},
    {"MAX(1, 2)", "ORA-00909"},
    // the engine's own functions, operators and words
    {"sqlite_version()", "ORA-00904"},
    {"randomblob(4)", "ORA-00904"},
    {"date('now')", "ORA-00904"},
    {"total_changes()", "ORA-00904"},
    {"typeof(1)", "ORA-00904"},
    {"printf('%d', 1)", "ORA-00904"},
    {"\"sqlite_version\"()", "ORA-00904"},
    {"\"nao_existe\"", "ORA-00904"},
    {"CURRENT_TIMESTAMP", "ORA-03001"},
    {"'a' GLOB 'a'", "ORA-00920"},
    {"CASE WHEN 1 IS 1 THEN 1 END", "ORA-00908"},
    {"1 << 2", "ORA-00900"},
    {"1 == 1", "ORA-00900"},
};

class SqlFidelity : public ::testing::TestWithParam<Expression> {
protected:
    static void SetUpTestSuite()
    {
        s_plant = new fixtures::PlantFixture;
        s_conn = new db::Connection;
        s_plant->configure(*s_conn);
    }
    static void TearDownTestSuite()
    {
        delete s_conn;
        delete s_plant;
    }
    static fixtures::PlantFixture *s_plant;
    static db::Connection *s_conn;
};
fixtures::PlantFixture *SqlFidelity::s_plant = nullptr;
db::Connection *SqlFidelity::s_conn = nullptr;

QString evaluate(db::Connection &c, const QString &expr)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("SELECT %1 FROM DUAL").arg(expr));
    for (const QString &name : q.paramNames()) {
        if (name == QLatin1String("N"))
            q.param(name).setAsFloat(2);
        else if (name == QLatin1String("D"))
            q.param(name).setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        else
            q.param(name).setAsDateTime(QDateTime(QDate(2024, 3, 4), QTime(22, 30)));
    }
    try {
        q.open();
    } catch (const db::DbError &e) {
        return QStringLiteral("ORA-%1").arg(e.code(), 5, 10, QLatin1Char('0'));
    }
    db::Field &f = q.field(0);
    return f.isNull() ? QStringLiteral("<null>") : f.asString();
}

TEST_P(SqlFidelity, AnswersAsThePlantServer)
{
    const Expression &e = GetParam();
    const char *expected = s_plant->onServer() && e.onServer ? e.onServer : e.expected;
    EXPECT_EQ(evaluate(*s_conn, QString::fromUtf8(e.expr)).toStdString(), std::string(expected)) << e.expr;
}

INSTANTIATE_TEST_SUITE_P(Expressions, SqlFidelity, ::testing::ValuesIn(kExpressions));

// SYSDATE is the server's clock: yesterday at this time, today at midnight.
TEST_F(SqlFidelity, SysdateArithmetic)
{
    const QString check = QStringLiteral(
        "CASE WHEN SYSDATE - (SYSDATE - 1) = 1 AND TRUNC(SYSDATE) <= SYSDATE AND SYSDATE - TRUNC(SYSDATE) < 1"
        " THEN 'ok' END");
    EXPECT_EQ(evaluate(*s_conn, check), QStringLiteral("ok"));
    const QDate before = QDate::currentDate();
    db::Query q(s_conn);
    q.setSql(QStringLiteral("SELECT TRUNC(SYSDATE) - 1 Ontem FROM DUAL"));
    q.open();
    const QDateTime yesterday = q.fieldByName(QStringLiteral("ONTEM")).asDateTime();
    EXPECT_EQ(yesterday.time(), QTime(0, 0));
    EXPECT_TRUE(yesterday.date() == before.addDays(-1) || yesterday.date() == QDate::currentDate().addDays(-1));
}

// A batch answers each parameter set as the statement alone does, in order (the
// server driver sends the sets together); a failing set raises its own error,
// and the statement runs again afterwards.
TEST_F(SqlFidelity, BatchAnswersEachSetAsAlone)
{
    const QString sql = QStringLiteral("SELECT 10 / :n Q, :d + :n D, SUBSTR('abcdef', :n) S FROM DUAL");
    const auto bind = [](db::Query &q, const QVariant &n) {
        q.param(QStringLiteral("d")).setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        if (n.isNull())
            q.param(QStringLiteral("n")).setNull(db::ParamType::Float);
        else
            q.param(QStringLiteral("n")).setAsFloat(n.toDouble());
    };
    const auto rowText = [](db::Query &q) {
        QStringList cells;
        for (int i = 0; i < q.fieldCount(); ++i)
            cells << (q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).asString());
        return QStringLiteral("%1 row(s): ").arg(q.recordCount()) + cells.join(QLatin1Char('|'));
    };
    db::Query alone(s_conn), batch(s_conn);
    alone.setSql(sql);
    batch.setSql(sql);
    const std::vector<QVariant> ns{4.0, 2.0, QVariant(), -3.0, 1.0};
    std::vector<QString> expected;
    for (const QVariant &n : ns) {
        bind(alone, n);
        alone.open();
        expected.push_back(rowText(alone));
        bind(batch, n);
        batch.addBatch();
    }
    batch.openBatch();
    ASSERT_EQ(batch.batchResultCount(), int(ns.size()));
    for (size_t i = 0; i < ns.size(); ++i) {
        batch.openBatchResult(int(i));
        EXPECT_EQ(rowText(batch).toStdString(), expected[i].toStdString()) << "set " << i;
    }

    batch.clearBatch();
    for (const double n : {2.0, 0.0, 5.0}) {
        bind(batch, n);
        batch.addBatch();
    }
    try {
        batch.openBatch();
        ADD_FAILURE() << "a set divides by zero";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.code(), 1476);
    }
    EXPECT_EQ(batch.batchResultCount(), 0);
    bind(batch, 5.0);
    batch.open();
    EXPECT_EQ(rowText(batch).toStdString(), "1 row(s): 2|2024-03-10 10:30:00|ef");
}

}  // namespace
