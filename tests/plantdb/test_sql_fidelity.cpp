// The plant server's meaning of expressions and statements, through the
// module's own driver and session as `plantdb sql` runs them, on the small
// plant (fixtures/SmallPlantFixture.h) with company 1 selected: each row is
// the server's documented result, or its error; the engine's own functions and
// operators are refused instead of answering with the engine's meaning.
#include "fixtures/SmallPlantFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

struct Expression {
    const char *expr;      // a whole SELECT, or an expression written into SELECT <expr> FROM DUAL
    // The first column of every row as text, '|'-separated; <null> for NULL,
    // <user> for the fixture's login; or the error, ORA-nnnnn.
    const char *expected;
    // Where the PostgreSQL server reports the same fault as a plain syntax
    // error, the code both drivers give a syntax error.
    const char *onServer = nullptr;
};

// :d is 2024-03-05 10:30:00, :e 2024-03-04 22:30:00, :n the number 2, :m the
// date 2024-03-05 (midnight, bound as a date) and :s the empty text throughout.
const Expression kExpressions[] = {
    // the session: its login, DUAL, the plant's routines in any case
    {"SELECT USER FROM DUAL", "<user>"},
    {"SELECT trim(user) usuario FROM DUAL", "<user>"},
    {"SELECT COUNT(*) FROM DUAL", "1"},
    {"SELECT ZARKO.PKG_ZARKO.GET_EMPRESA FROM DUAL", "1"},
    {"SELECT ZARKO.PKG_ZARKO.Get_Empresa() FROM dual", "1"},
    {"SELECT ZARKO.PERMISSAO_EMPRESA( 2) FROM DUAL", "1"},
    {"SELECT ZARKO.PERMISSAO_EMPRESA(3) FROM DUAL", "0"},
    {"SELECT DECODE(l.codigo_empresa, ZARKO.PKG_ZARKO.Get_Empresa, 1, 2) FROM zarko_pcp.linha_producao l"
     " WHERE l.id_linha_producao IN (10, 20) ORDER BY l.id_linha_producao",
     "1|2"},
    // concatenation: NULL operands are skipped, '' is NULL; + and || share one
    // level, left to right; * binds tighter; comments anywhere
    {"concat('a', NULL)", "a"},
    {"'a' || NULL || 'b'", "ab"},
    {"NULL || NULL", "<null>"},
    {"'' || ''", "<null>"},
    {"1 + 2 || 3", "33"},
    {"'1' || 2 + 3", "15"},
    {"'n=' || 2.0 || ';' || 0.5", "n=2;.5"},
    {"'a' /* x */ || -- y\n 'b'", "ab"},
    {"DECODE /* d */ (1, 1, 'um' -- first\r, 'outro') || NVL(NULL -- none\n, 'x')", "umx"},
    {"SELECT 'a || b -- SYSDATE' /* USER || x */ FROM DUAL -- DUAL\n", "a || b -- SYSDATE"},
    {"'it''s'", "it's"},
    // the empty text is NULL, written or bound
    {"NVL('', 'x')", "x"},
    {"NVL(:s, 'x')", "x"},
    {"SELECT COUNT(*) FROM ZARKO_PEC.DESTINO_ABATE WHERE SIGLA = :s", "0"},
    {"SELECT COUNT(*) FROM DUAL WHERE '' IS NULL", "1"},
    {"NVL(5, 7)", "5"},
    // DECODE: two NULLs match, the first match wins, a default or NULL
    {"DECODE(NULL, NULL, 'n', 'd')", "n"},
    {"DECODE(1, 1, 'a', 1, 'b', 'c')", "a"},
    {"DECODE(9, 1, 'a', 2, 'b', 'c')", "c"},
    {"DECODE(9, 1, 'a')", "<null>"},
    // NULLs sort last ascending, first descending
    {"SELECT x FROM (SELECT 1 x FROM DUAL UNION ALL SELECT NULL FROM DUAL UNION ALL SELECT 2 FROM DUAL) ORDER BY x",
     "1|2|<null>"},
    {"SELECT x FROM (SELECT 1 x FROM DUAL UNION ALL SELECT NULL FROM DUAL UNION ALL SELECT 2 FROM DUAL)"
     " ORDER BY x DESC",
     "<null>|2|1"},
    // LIKE is case-sensitive, with % and _ and ESCAPE; case of accented letters
    {"SELECT COUNT(*) FROM ZARKO_PCP.LINHA_PRODUCAO WHERE DESCRICAO LIKE 'linha%'", "0"},
    {"SELECT DESCRICAO FROM ZARKO_PCP.LINHA_PRODUCAO WHERE DESCRICAO LIKE 'Li_ha B%'", "Linha Bovinos"},
    {"SELECT COUNT(*) FROM DUAL WHERE 'a%b' LIKE 'a\\%b' ESCAPE '\\'", "1"},
    {"Upper('ação')", "AÇÃO"},
    {"Lower('ÇÃO')", "ção"},
    // stored dates read back as date-times and equal a bound date or a literal
    {"SELECT DATA_ABATE FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA WHERE ID_HISTORICO_ABERTURA_CAMARA = 700",
     "2024-03-05 00:00:00"},
    {"SELECT COUNT(*) FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA WHERE DATA_ABATE = :m", "2"},
    {"SELECT COUNT(*) FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA WHERE DATA_ABATE = DATE /* day */ '2024-03-05'", "2"},
    // aggregates of nothing; names in any case; an inline view without alias;
    // a parameter written twice in two cases is one slot; MOD; MINUS
    {"SELECT COUNT(1) FROM ZARKO_MAT.CAMARA WHERE 1 = 0", "0"},
    {"SELECT SUM(1) FROM ZARKO_MAT.CAMARA WHERE 1 = 0", "<null>"},
    {"select descricao from zarko_mat.camara where id_camara = 100", "Câmara 7"},
    {"select * from(select 2 n from dual)order by n", "2"},
    {":n + :N", "4"},
    {"MOD(7, 3) || MOD(-7, 3) || MOD(7, 0)", "1-17"},
    {"SELECT ID_CAMARA FROM ZARKO_MAT.CAMARA MINUS SELECT 100 FROM DUAL", "101"},
    // numbers divide exactly; a zero divisor is an error, not NULL
    {"10/4", "2.5"},
    {"7/2*2", "7"},
    {"1/0", "ORA-01476"},
    // beyond a double: the overflow, never a wrong value (the server's numeric holds it)
    {"1e308*10", "ORA-01426"},
    {"-1e308*10", "ORA-01426"},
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
    {"date '2024-2-9'", "2024-02-09 00:00:00"},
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
        s_plant = new fixtures::SmallPlantFixture;
        s_conn = new db::Connection;
        s_plant->configure(*s_conn, 1);
    }
    static void TearDownTestSuite()
    {
        delete s_conn;
        delete s_plant;
    }
    static fixtures::SmallPlantFixture *s_plant;
    static db::Connection *s_conn;
};
fixtures::SmallPlantFixture *SqlFidelity::s_plant = nullptr;
db::Connection *SqlFidelity::s_conn = nullptr;

QString evaluate(db::Connection &c, const QString &expr)
{
    db::Query q(&c);
    q.setSql(expr.trimmed().startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive)
                 ? expr
                 : QStringLiteral("SELECT %1 FROM DUAL").arg(expr));
    for (const QString &name : q.paramNames()) {
        if (name == QLatin1String("N"))
            q.param(name).setAsFloat(2);
        else if (name == QLatin1String("D"))
            q.param(name).setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        else if (name == QLatin1String("M"))
            q.param(name).setAsDate(QDate(2024, 3, 5));
        else if (name == QLatin1String("S"))
            q.param(name).setAsString(QString());
        else
            q.param(name).setAsDateTime(QDateTime(QDate(2024, 3, 4), QTime(22, 30)));
    }
    try {
        q.open();
    } catch (const db::DbError &e) {
        return QStringLiteral("ORA-%1").arg(e.code(), 5, 10, QLatin1Char('0'));
    }
    QStringList rows;
    for (q.first(); !q.eof(); q.next()) {
        db::Field &f = q.field(0);
        rows << (f.isNull() ? QStringLiteral("<null>") : f.asString());
    }
    return rows.join(QLatin1Char('|'));
}

TEST_P(SqlFidelity, AnswersAsThePlantServer)
{
    const Expression &e = GetParam();
    QString expected = QString::fromUtf8(s_plant->onServer() && e.onServer ? e.onServer : e.expected);
    expected.replace(QLatin1String("<user>"), s_plant->user());
    EXPECT_EQ(evaluate(*s_conn, QString::fromUtf8(e.expr)).toStdString(), expected.toStdString()) << e.expr;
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

namespace {

// Guards against one administrator storing the empty text and the other NULL:
// both bind a value by the one rule of bound values, and the server has no
// empty text.
TEST(StoredValues, AnEmptyTextIsNullWhicheverServerStoresIt)
{
    fixtures::PlantFixture plant;
    plant.addChamber(1, 1, QStringLiteral("Câmara 1"));
    plant.setEveryRow("ZARKO_MAT", "CAMARA", QStringLiteral("DESCRICAO"), QString(QLatin1String("")));
    db::Connection conn;
    plant.configure(conn);
    db::Query q(&conn);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZARKO_MAT.CAMARA WHERE DESCRICAO IS NULL"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 1);
}

}  // namespace
