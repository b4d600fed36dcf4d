// The translation of the plant server's SQL for the SQLite driver: names,
// comments, parameters, literals and blocks; and the file's clock. What the
// statements mean on both drivers is tests/plantdb/test_sql_fidelity.cpp.
#include "fixtures/PlantFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"
#include "platform/db/sqlite/SqliteDialect.h"

#include <QDate>
#include <vector>
#include <gtest/gtest.h>

namespace {

// The clock: the machine's local time to the second, shifted by the catalog's offset.
TEST(OracleClock, SysdateIsLocalTimePlusTheConfiguredOffset)
{
    fixtures::PlantFixture plant;
    for (int offset : {0, -7200}) {
        plant.admin().setSetting(QStringLiteral("CLOCK_OFFSET_SECONDS"), QString::number(offset));
        db::Connection conn;
        plant.configure(conn);
        db::Query q(&conn);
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
