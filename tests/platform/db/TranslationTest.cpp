// The Oracle semantics the driver keeps on SQLite: one row per behaviour,
// each run through a real session on a small plant database.
#include "PlantDbFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDialect.h"

#include <QDate>
#include <vector>
#include <gtest/gtest.h>

namespace {

struct Bound {
    const char *name;
    db::ParamType type;
    QVariant value;
};

struct SemanticsCase {
    const char *what;
    const char *sql;
    std::vector<Bound> params;
    const char *expected;  // first column of every row, '|'-separated, <null> for NULL
};

QString firstColumn(db::Query &q)
{
    QStringList out;
    for (q.first(); !q.eof(); q.next()) {
        db::Field &f = q.field(0);
        out << (f.isNull() ? QStringLiteral("<null>") : f.asString());
    }
    return out.join(QLatin1Char('|'));
}

class OracleSemantics : public ::testing::TestWithParam<SemanticsCase> {
protected:
    static void SetUpTestSuite()
    {
        s_plant = new dbtest::PlantDb;
        s_conn = s_plant->connectionWithRole().release();
        auto withRole = [](db::Connection &c) {
            db::Query role(&c);
            role.setSql(QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + dbtest::kRolePassword);
            role.execute();
            db::Query company(&c);
            company.setSql(QStringLiteral("BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(:empresa); END;"));
            company.param(QStringLiteral("empresa")).setAsFloat(1);
            company.execute();
        };
        s_conn->setAfterConnect(withRole);
    }
    static void TearDownTestSuite()
    {
        delete s_conn;
        delete s_plant;
    }
    static dbtest::PlantDb *s_plant;
    static db::Connection *s_conn;
};
dbtest::PlantDb *OracleSemantics::s_plant = nullptr;
db::Connection *OracleSemantics::s_conn = nullptr;

TEST_P(OracleSemantics, Holds)
{
    const SemanticsCase &c = GetParam();
    db::Query q(s_conn);
    q.setSql(QString::fromUtf8(c.sql));
    for (const Bound &b : c.params) {
        db::Param &p = q.param(QString::fromUtf8(b.name));
        switch (b.type) {
        case db::ParamType::Float: p.setAsFloat(b.value.toDouble()); break;
        case db::ParamType::Date: p.setAsDate(b.value.toDate()); break;
        case db::ParamType::String: p.setAsString(b.value.toString()); break;
        }
    }
    try {
        q.open();
    } catch (const db::DbError &e) {
        FAIL() << c.what << ": " << e.message().toStdString();
    }
    EXPECT_EQ(firstColumn(q).toStdString(), std::string(c.expected)) << c.what;
}

using PT = db::ParamType;

const SemanticsCase kCases[] = {
    {"USER without parentheses", "SELECT USER FROM DUAL", {}, "ZARKO_APP"},
    {"trim(user)", "SELECT trim(user) usuario FROM DUAL", {}, "ZARKO_APP"},
    {"DUAL has one row", "SELECT COUNT(*) FROM DUAL", {}, "1"},
    {"package function without parentheses", "SELECT ZARKO.PKG_ZARKO.GET_EMPRESA FROM DUAL", {}, "1"},
    {"package function in mixed case, with parentheses", "SELECT ZARKO.PKG_ZARKO.Get_Empresa() FROM dual", {}, "1"},
    {"permission function of a permitted company", "SELECT ZARKO.PERMISSAO_EMPRESA( 2) FROM DUAL", {}, "1"},
    {"permission function of another company", "SELECT ZARKO.PERMISSAO_EMPRESA(3) FROM DUAL", {}, "0"},
    {"concat() exists", "SELECT concat('a', NULL) FROM DUAL", {}, "a"},
    {"|| ignores a NULL operand", "SELECT 'a' || NULL || 'b' FROM DUAL", {}, "ab"},
    {"|| of NULLs is NULL", "SELECT NULL || NULL FROM DUAL", {}, "<null>"},
    {"|| of empty strings is NULL", "SELECT '' || '' FROM DUAL", {}, "<null>"},
    {"+ and || share one level, left to right", "SELECT 1 + 2 || 3 FROM DUAL", {}, "33"},
    {"|| then +, left to right", "SELECT '1' || 2 + 3 FROM DUAL", {}, "15"},
    {"* binds tighter than ||", "SELECT 2 * 3 || 'x' FROM DUAL", {}, "6x"},
    {"numbers concatenate without a fraction", "SELECT 'n=' || 2.0 || ';' || 0.5 FROM DUAL", {}, "n=2;.5"},
    {"comments inside a concatenation", "SELECT 'a' /* x */ || -- y\n 'b' FROM DUAL", {}, "ab"},
    {"an argument ending in a line comment", "SELECT DECODE /* d */ (1, 1, 'um' -- first\r, 'outro') || NVL(NULL -- none\n, 'x') FROM DUAL", {}, "umx"},
    {"literal '' is NULL", "SELECT NVL('', 'x') FROM DUAL", {}, "x"},
    {"bound '' is NULL in NVL", "SELECT NVL(:p, 'x') FROM DUAL", {{"p", PT::String, QString()}}, "x"},
    {"bound '' matches no row", "SELECT COUNT(*) FROM ZARKO_PEC.DESTINO_ABATE WHERE SIGLA = :p",
     {{"p", PT::String, QString()}}, "0"},
    {"IS NULL holds for ''", "SELECT COUNT(*) FROM DUAL WHERE '' IS NULL", {}, "1"},
    {"NVL keeps the first argument when not NULL", "SELECT NVL(5, 7) FROM DUAL", {}, "5"},
    {"DECODE: two NULLs match", "SELECT DECODE(NULL, NULL, 'n', 'd') FROM DUAL", {}, "n"},
    {"DECODE: the first match wins", "SELECT DECODE(1, 1, 'a', 1, 'b', 'c') FROM DUAL", {}, "a"},
    {"DECODE: default", "SELECT DECODE(9, 1, 'a', 2, 'b', 'c') FROM DUAL", {}, "c"},
    {"DECODE: no match, no default", "SELECT DECODE(9, 1, 'a') FROM DUAL", {}, "<null>"},
    {"DECODE: number against the session's company",
     "SELECT DECODE(l.codigo_empresa, ZARKO.PKG_ZARKO.Get_Empresa, 1, 2) FROM zarko_pcp.linha_producao l"
     " WHERE l.id_linha_producao IN (10, 20) ORDER BY l.id_linha_producao",
     {}, "1|2"},
    {"NULLs last ascending",
     "SELECT x FROM (SELECT 1 x FROM DUAL UNION ALL SELECT NULL FROM DUAL UNION ALL SELECT 2 FROM DUAL) ORDER BY x",
     {}, "1|2|<null>"},
    {"NULLs first descending",
     "SELECT x FROM (SELECT 1 x FROM DUAL UNION ALL SELECT NULL FROM DUAL UNION ALL SELECT 2 FROM DUAL)"
     " ORDER BY x DESC",
     {}, "<null>|2|1"},
    {"LIKE is case-sensitive", "SELECT COUNT(*) FROM ZARKO_PCP.LINHA_PRODUCAO WHERE DESCRICAO LIKE 'linha%'", {}, "0"},
    {"LIKE with % and _", "SELECT DESCRICAO FROM ZARKO_PCP.LINHA_PRODUCAO WHERE DESCRICAO LIKE 'Li_ha B%'", {},
     "Linha Bovinos"},
    {"LIKE with ESCAPE", "SELECT COUNT(*) FROM DUAL WHERE 'a%b' LIKE 'a\\%b' ESCAPE '\\'", {}, "1"},
    {"Upper of accented letters", "SELECT Upper('ação') FROM DUAL", {}, "AÇÃO"},
    {"Lower of accented letters", "SELECT Lower('ÇÃO') FROM DUAL", {}, "ção"},
    {"DATE reads back as a date-time",
     "SELECT DATA_ABATE FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA WHERE ID_HISTORICO_ABERTURA_CAMARA = 700", {},
     "2024-03-05 00:00:00"},
    {"a stored midnight equals a bound date",
     "SELECT COUNT(*) FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA WHERE DATA_ABATE = :d",
     {{"d", PT::Date, QDate(2024, 3, 5)}}, "2"},
    {"COUNT of nothing is 0", "SELECT COUNT(1) FROM ZARKO_MAT.CAMARA WHERE 1 = 0", {}, "0"},
    {"SUM of nothing is NULL", "SELECT SUM(1) FROM ZARKO_MAT.CAMARA WHERE 1 = 0", {}, "<null>"},
    {"schema.table in any case", "select descricao from zarko_mat.camara where id_camara = 100", {}, "Câmara 7"},
    {"inline view without alias", "select * from(select 2 n from dual)order by n", {}, "2"},
    {"literals and comments unchanged", "SELECT 'a || b -- SYSDATE' /* USER || x */ FROM DUAL -- DUAL\n", {},
     "a || b -- SYSDATE"},
    {"quote inside a literal", "SELECT 'it''s' FROM DUAL", {}, "it's"},
    {"a parameter used twice is one slot", "SELECT :a + :A FROM DUAL", {{"a", PT::Float, 2.0}}, "4"},
    {"MOD", "SELECT MOD(7, 3) || MOD(-7, 3) || MOD(7, 0) FROM DUAL", {}, "1-17"},
    {"MINUS", "SELECT ID_CAMARA FROM ZARKO_MAT.CAMARA MINUS SELECT 100 FROM DUAL", {}, "101"},
    {"DATE literal is midnight", "SELECT DATE '2026-03-01' FROM DUAL", {}, "2026-03-01 00:00:00"},
    {"TIMESTAMP literal", "SELECT TIMESTAMP '2026-03-01 10:00:00' FROM DUAL", {}, "2026-03-01 10:00:00"},
    {"DATE literal with one-digit month and day", "SELECT date '2024-2-9' FROM DUAL", {}, "2024-02-09 00:00:00"},
    {"DATE literal plus days", "SELECT DATE '2024-02-28' + 1 FROM DUAL", {}, "2024-02-29 00:00:00"},
    {"a stored date equals a DATE literal",
     "SELECT COUNT(*) FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA WHERE DATA_ABATE = DATE /* day */ '2024-03-05'", {}, "2"},
};

INSTANTIATE_TEST_SUITE_P(Driver, OracleSemantics, ::testing::ValuesIn(kCases));

// The clock: the machine's local time to the second, shifted by the catalog's offset.
TEST(OracleClock, SysdateIsLocalTimePlusTheConfiguredOffset)
{
    dbtest::PlantDb plant;
    for (int offset : {0, -7200}) {
        plant.admin().setSetting(QStringLiteral("CLOCK_OFFSET_SECONDS"), QString::number(offset));
        auto conn = plant.connection();
        db::Query q(conn.get());
        q.setSql(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
        const QDateTime before = QDateTime::currentDateTime().addSecs(offset);
        q.open();
        const QDateTime server = q.fieldByName(QStringLiteral("Data")).asDateTime();
        ASSERT_TRUE(server.isValid());
        EXPECT_EQ(server.time().msec(), 0);
        EXPECT_LE(std::abs(before.secsTo(server)), 2) << offset;
        EXPECT_EQ(q.fieldByName(QStringLiteral("DATA")).source().sourceType, db::DataType::DateTime);
    }
}

// Names are resolved only against what the file holds.
TEST(OracleNames, UnknownDottedRoutineIsAnInvalidIdentifier)
{
    db::sql::ServerNames ctx;
    ctx.schemas = {QStringLiteral("ZARKO"), QStringLiteral("ZARKO_PEC")};
    ctx.tables = {QStringLiteral("ZARKO_PEC.LOTE")};
    for (const char *sql : {"SELECT ZARKO.PKG_ZARKO.NAO_EXISTE FROM DUAL", "SELECT ZARKO.NAO_EXISTE(1) FROM DUAL",
                            "SELECT X.Y.Z FROM DUAL"}) {
        try {
            db::sqlite::translate(QString::fromUtf8(sql), ctx);
            ADD_FAILURE() << sql;
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.code(), db::ora::InvalidIdentifier) << sql;
        }
    }
    // alias.column stays (unquoted names upper case, as the server keeps them),
    // schema.table becomes the stored name.
    const auto t = db::sqlite::translate(QStringLiteral("SELECT l.x FROM zarko_pec.lote l"), ctx);
    EXPECT_EQ(t.sql, QStringLiteral("SELECT L.X FROM \"ZARKO_PEC.LOTE\" L"));
    const auto column = db::sqlite::translate(QStringLiteral("SELECT zarko_pec.lote.x FROM zarko_pec.lote"), ctx);
    EXPECT_EQ(column.sql, QStringLiteral("SELECT \"ZARKO_PEC.LOTE\".X FROM \"ZARKO_PEC.LOTE\""));
}

// Comments inside a range that a rewrite replaces by new text used to vanish
// (between an operand and `||`, between DECODE and its arguments); they now
// travel in front of the new text, a line comment on its own line.
TEST(OracleNames, CommentsInsideRewrittenCallsAreKept)
{
    db::sql::ServerNames ctx;
    const struct {
        const char *oracle;
        std::vector<const char *> comments;
        const char *rewritten;
    } rows[] = {
        {"SELECT a /* one */ || -- two\n b /* three */\r|| c FROM DUAL",
         {"/* one */", "-- two\n", "/* three */"},
         "ora_concat(ora_concat(A, -- two\n B), C)"},
        {"SELECT DECODE -- d\r(x, 1, 'um' -- first  \r, 'outro') FROM DUAL",
         {"-- d\n", "-- first  \n"},
         "ELSE ('outro') END"},
    };
    for (const auto &row : rows) {
        const QString sql = db::sqlite::translate(QString::fromUtf8(row.oracle), ctx).sql;
        for (const char *comment : row.comments)
            EXPECT_TRUE(sql.contains(QLatin1String(comment))) << comment << " in " << sql.toStdString();
        EXPECT_TRUE(sql.contains(QLatin1String(row.rewritten))) << sql.toStdString();
    }
}

// DECODE's expression is written once, so an expression that changes from
// one evaluation to the next (a subquery over rows being written) is compared
// with one value: a CASE that repeats it per search value would not be.
TEST(OracleNames, DecodeWritesItsExpressionOnce)
{
    db::sql::ServerNames ctx;
    const QString sql =
        db::sqlite::translate(QStringLiteral("SELECT DECODE(MOD(ID, 3), 0, 'a', 1, 'b', 2, 'c', 'x') FROM DUAL"), ctx).sql;
    EXPECT_EQ(sql.count(QStringLiteral("mod(")), 1) << sql.toStdString();
}

// A rewritten piece written next to its neighbour must not make one token of
// the two, and upper case keeps every letter one letter.
TEST(OracleNames, RewrittenPiecesStaySeparateTokens)
{
    db::sql::ServerNames ctx;
    ctx.schemas = {QStringLiteral("ZARKO_PEC")};
    ctx.tables = {QStringLiteral("ZARKO_PEC.LOTE")};
    const struct {
        const char *oracle;
        const char *expected;
    } rows[] = {
        {"SELECT ''x, 2''y FROM zarko_pec.lote", "SELECT NULL X, 2 NULL Y FROM \"ZARKO_PEC.LOTE\""},
        {"SELECT l.x\"Y\" FROM zarko_pec.lote\"L\"", "SELECT L.X\"Y\" FROM \"ZARKO_PEC.LOTE\" \"L\""},
        {"SELECT ma\u00dfe, \u01f0x, a\u00e7\u00e3o FROM zarko_pec.lote",
         "SELECT MA\u00dfE, \u01f0X, A\u00c7\u00c3O FROM \"ZARKO_PEC.LOTE\""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(db::sqlite::translate(QString::fromUtf8(row.oracle), ctx).sql, QString::fromUtf8(row.expected))
            << row.oracle;
}

// Parameters keep their names where the dialect does not number them, and
// the translation names each one it wrote, in order.
TEST(OracleNames, ParametersAreListedAsTheyAreWritten)
{
    const db::sql::Translation t =
        db::sqlite::translate(QStringLiteral("SELECT :a + 1, NVL(:b, :A) FROM DUAL WHERE x = :c"), db::sql::ServerNames{});
    EXPECT_EQ(t.parameters, (std::vector<QString>{"A", "B", "A", "C"}));
    EXPECT_EQ(t.sql, QStringLiteral("SELECT ora_add(:A, 1), coalesce(:B, :A) FROM (SELECT 'X' AS DUMMY) DUAL WHERE X = :C"));
}

// A DATE or TIMESTAMP literal that is no date is refused with the server's
// error before the engine sees it.
TEST(OracleNames, MalformedDateLiteralsAreTheServersErrors)
{
    const struct {
        const char *literal;
        int code;
    } rows[] = {
        {"DATE '2026-03-01 10:00:00'", db::ora::LiteralDoesNotMatchFormat},
        {"DATE 'amanha'", db::ora::LiteralDoesNotMatchFormat},
        {"DATE ''", db::ora::LiteralDoesNotMatchFormat},
        {"TIMESTAMP '2026-03-01'", db::ora::LiteralDoesNotMatchFormat},
        {"DATE '0000-01-01'", db::ora::DateOutOfRange},
        {"DATE '2026-13-01'", db::ora::NotAValidMonth},
        {"DATE '2026-00-01'", db::ora::NotAValidMonth},
        {"DATE '2025-02-29'", db::ora::DayOfMonthOutOfRange},
        {"TIMESTAMP '2026-03-01 24:00:00'", db::ora::HourOutOfRange},
        {"TIMESTAMP '2026-03-01 10:60:00'", db::ora::MinutesOutOfRange},
        {"TIMESTAMP '2026-03-01 10:00:60'", db::ora::SecondsOutOfRange},
        {"TIMESTAMP '2026-03-01 10:00:00.5'", db::ora::FeatureNotSupported},
    };
    for (const auto &row : rows) {
        try {
            db::sqlite::translate(QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(row.literal)),
                                  db::sql::ServerNames{});
            ADD_FAILURE() << row.literal << " was translated";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.code(), row.code) << row.literal;
        }
    }
}

TEST(OracleNames, BlocksAndSetRoleAreRecognisedNotHandedOn)
{
    db::sql::ServerNames ctx;
    auto block = db::sqlite::translate(QStringLiteral("BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(:empresa); END;"), ctx);
    EXPECT_EQ(block.kind, db::sql::Translation::Kind::Block);
    EXPECT_EQ(block.routine, QStringLiteral("ZARKO.PKG_ZARKO.SET_EMPRESA"));
    ASSERT_EQ(block.args.size(), 1u);
    EXPECT_EQ(block.args[0].param, QStringLiteral("EMPRESA"));
    auto noArgs = db::sqlite::translate(QStringLiteral("BEGIN ZARKO.SET_NLS_PARAMETERS; END;"), ctx);
    EXPECT_TRUE(noArgs.args.empty());
    auto role = db::sqlite::translate(QStringLiteral("SET ROLE zarko_user IDENTIFIED BY p@ss w"), ctx);
    EXPECT_EQ(role.kind, db::sql::Translation::Kind::SetRole);
    EXPECT_EQ(role.role, QStringLiteral("ZARKO_USER"));
    EXPECT_EQ(role.rolePassword, QStringLiteral("p@ss w"));
    for (const char *sql : {"BEGIN X.Y; Z.W; END;", "DECLARE x NUMBER; BEGIN NULL; END;", "BEGIN X.Y(a + 1); END;",
                            "SELECT 1 FROM DUAL; SELECT 2 FROM DUAL", "SELECT ? FROM DUAL"})
        EXPECT_THROW(db::sqlite::translate(QString::fromUtf8(sql), ctx), db::DbError) << sql;
}

}  // namespace
