// The module's connection never changes the plant database: every statement
// that could write is refused, whether run directly through db::Query or as
// the statement of a search dialog, and the file keeps its bytes and mtime.
#include "FileSnapshot.h"
#include "fixtures/PlantFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "search/SearchStatement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <set>

using reliability::FileSnapshot;

namespace {

class ReadOnly : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        plant = new fixtures::PlantFixture;
        plant->addCompany(1, QStringLiteral("SIF1"), QStringLiteral("Cidade"), QStringLiteral("SP"));
        plant->addDestination(1, QStringLiteral("UE"), 0);
        plant->addDestination(2, QStringLiteral("MI"), 1);
        plant->addLine(10, 1, QStringLiteral("Abate 1"), QStringLiteral("SIF1"), QStringLiteral("Norte"));
    }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }
    void SetUp() override
    {
        plant->configure(connection, 1.0);
        connection.open();
        // mtime has a resolution coarser than one statement; give a write a
        // chance to show in it.
        QThread::msleep(20);
        before = FileSnapshot::of(plant->path());
        ASSERT_GT(before.size, 0);
    }
    void expectUnchanged(const std::string &what)
    {
        connection.close();
        EXPECT_EQ(FileSnapshot::of(plant->path()), before) << what;
        for (const char *suffix : {"-journal", "-wal"})
            EXPECT_FALSE(QFile::exists(plant->path() + QLatin1String(suffix)) && QFileInfo(plant->path() + QLatin1String(suffix)).size() > 0)
                << what << suffix;
        const QStringList files = QDir(plant->directory()).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1) << what << " left " << files.join(u' ').toStdString();
    }

    inline static fixtures::PlantFixture *plant = nullptr;
    db::Connection connection;
    FileSnapshot before;
};

// Statements that write, in the Oracle dialect the module speaks and in the
// SQLite one underneath, plain and hidden behind comments, CTEs and blocks.
const char *const kWrites[] = {
    "INSERT INTO ZARKO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA) VALUES (9, 'XX')",
    "UPDATE ZARKO_PEC.DESTINO_ABATE SET SIGLA = 'ZZ'",
    "DELETE FROM ZARKO_PEC.DESTINO_ABATE",
    "DELETE ZARKO_PEC.DESTINO_ABATE",
    "DROP TABLE ZARKO_PEC.DESTINO_ABATE",
    "DROP TABLE \"ZARKO_PEC.DESTINO_ABATE\"",
    "CREATE TABLE ZARKO_PEC.NOVA (X NUMBER)",
    "CREATE TABLE nova (x)",
    "CREATE TEMP TABLE t (x)",
    "CREATE INDEX ix ON \"ZARKO_PEC.DESTINO_ABATE\" (SIGLA)",
    "CREATE VIEW v AS SELECT 1",
    "ALTER TABLE ZARKO_PEC.DESTINO_ABATE ADD X NUMBER",
    "TRUNCATE TABLE ZARKO_PEC.DESTINO_ABATE",
    "MERGE INTO ZARKO_PEC.DESTINO_ABATE d USING DUAL ON (1 = 1) WHEN MATCHED THEN UPDATE SET SIGLA = 'X'",
    "REPLACE INTO \"ZARKO_PEC.DESTINO_ABATE\" (ID_DESTINO_ABATE, SIGLA) VALUES (1, 'X')",
    "ATTACH DATABASE 'outro.db' AS outro",
    "ATTACH '/tmp/r211-attach-probe.db' AS outro",
    "DETACH DATABASE main",
    "PRAGMA user_version = 7",
    "PRAGMA journal_mode = DELETE",
    "PRAGMA writable_schema = ON",
    "VACUUM",
    "VACUUM INTO '/tmp/r211-vacuum-probe.db'",
    "REINDEX",
    "ANALYZE",
    "GRANT SELECT ON ZARKO_PEC.DESTINO_ABATE TO PUBLIC",
    "COMMIT",
    "BEGIN EXCLUSIVE",
    "SAVEPOINT s",
    "WITH x AS (SELECT 1 FROM DUAL) DELETE FROM ZARKO_PEC.DESTINO_ABATE",
    "SELECT 1 FROM DUAL; DELETE FROM ZARKO_PEC.DESTINO_ABATE",
    "SELECT 1 FROM DUAL /* ; */; DROP TABLE ZARKO_PEC.DESTINO_ABATE",
    "/* comentario */ DELETE FROM ZARKO_PEC.DESTINO_ABATE",
    "-- linha\nUPDATE ZARKO_PEC.DESTINO_ABATE SET SIGLA = NULL",
    "BEGIN DELETE FROM ZARKO_PEC.DESTINO_ABATE; END;",
    "BEGIN EXECUTE IMMEDIATE 'DROP TABLE ZARKO_PEC.DESTINO_ABATE'; END;",
    "DECLARE x NUMBER; BEGIN DELETE FROM ZARKO_PEC.DESTINO_ABATE; END;",
    "CALL ZARKO.PKG_ZARKO.SET_EMPRESA(2)",
    "SELECT load_extension('/tmp/x.so') FROM DUAL",
    "SELECT writefile('/tmp/r211-writefile-probe', 'x') FROM DUAL",
    "INSERT INTO \"main\".\"sqlite_master\" VALUES ('table', 'x', 'x', 0, 'CREATE TABLE x(y)')",
};

}  // namespace

TEST_F(ReadOnly, EveryWritingStatementIsRefusedAndTheFileStaysTheSame)
{
    // The server's refusals of a write: no privilege, or a statement, a
    // function or a character the module's SQL does not have.
    const std::set<int> refusals = {db::ora::InsufficientPrivileges, db::ora::InvalidSqlStatement,
                                    db::ora::InvalidIdentifier, db::ora::InvalidCharacter,
                                    db::ora::FeatureNotSupported};
    for (const char *sql : kWrites) {
        for (bool asResultSet : {false, true}) {
            db::Query q(&connection);
            q.setSql(QString::fromUtf8(sql));
            try {
                asResultSet ? q.open() : q.execute();
                ADD_FAILURE() << "ran: " << sql;
            } catch (const db::DbError &e) {
                EXPECT_TRUE(refusals.count(e.code())) << sql << ": " << e.message().toStdString();
            }
        }
    }
    // The session is still usable for reading afterwards.
    db::Query read(&connection);
    read.setSql(QStringLiteral("SELECT COUNT(*) N FROM ZARKO_PEC.DESTINO_ABATE"));
    read.open();
    EXPECT_EQ(read.fieldByName(QStringLiteral("N")).asInteger(), 2);
    read.close();
    for (const char *probe : {"/tmp/r211-attach-probe.db", "/tmp/r211-vacuum-probe.db", "/tmp/r211-writefile-probe"})
        EXPECT_FALSE(QFile::exists(QLatin1String(probe))) << probe;
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("outro.db"))));
    expectUnchanged("after the writing statements");
}

// The session's own set-up routines are the only procedures a block may
// run; they change session state, never the file.
TEST_F(ReadOnly, SessionRoutinesLeaveTheFileAsItWas)
{
    db::Query q(&connection);
    q.setSql(QStringLiteral("BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(:empresa); END;"));
    q.param(QStringLiteral("empresa")).setAsFloat(7);
    q.execute();
    q.setSql(QStringLiteral("BEGIN ZARKO.SET_NLS_PARAMETERS; END;"));
    q.execute();
    expectUnchanged("after the session routines");
}

// A search word or column choice cannot add statement text: the word is only
// ever bound, a column name must be a result column and goes in quoted.
TEST_F(ReadOnly, SearchStatementKeepsHostileWordsAndColumnsOutOfTheText)
{
    const QStringList base = {QStringLiteral("SELECT SIGLA, ID_DESTINO_ABATE FROM ZARKO_PEC.DESTINO_ABATE"),
                              search::kWhereMarker, QStringLiteral("WHERE 1 = 1"), search::kOrderMarker,
                              QStringLiteral("ORDER BY 1")};
    const QStringList columns = {QStringLiteral("SIGLA"), QStringLiteral("ID_DESTINO_ABATE")};
    const char *const words[] = {"'; DELETE FROM ZARKO_PEC.DESTINO_ABATE; --", "x' OR '1'='1",
                                 ":PALAVRA", "%' UNION SELECT password_hash FROM users --",
                                 "\"); DROP TABLE x; --", "*/ DELETE FROM ZARKO_PEC.DESTINO_ABATE /*"};
    const QString sigla = search::quoteResultColumn(QStringLiteral("SIGLA"), columns);
    for (const char *w : words) {
        for (const QString &op : search::operatorTexts()) {
            // The statement a harmless word gives, for comparison.
            db::Query plain(&connection);
            plain.setSql(base);
            search::writeFilter(plain, sigla, search::CaseChoice::Exact, op, QStringLiteral("x"));
            db::Query q(&connection);
            q.setSql(base);
            const QString value = search::writeFilter(q, sigla, search::CaseChoice::Exact, op, QString::fromUtf8(w));
            EXPECT_EQ(q.sqlText(), plain.sqlText()) << w;
            search::bindWord(q, value);
            q.open();
            q.close();
        }
    }
    for (const char *c : {"SIGLA\"; DELETE FROM ZARKO_PEC.DESTINO_ABATE; --", "SIGLA --", "1; DROP TABLE x",
                          "sigla", "\"SIGLA\""}) {
        EXPECT_THROW(search::quoteResultColumn(QString::fromUtf8(c), columns), search::UnknownColumn) << c;
    }
    // A hostile name that really is a result column is quoted whole.
    const QString odd = QStringLiteral("X\"; DELETE FROM ZARKO_PEC.DESTINO_ABATE; --");
    db::Query q(&connection);
    q.setSql(QStringList{QStringLiteral("SELECT SIGLA AS ") + search::quoteIdentifier(odd)
                             + QStringLiteral(" FROM ZARKO_PEC.DESTINO_ABATE"),
                         search::kWhereMarker, QStringLiteral("WHERE 1 = 1"), search::kOrderMarker});
    const QStringList result = search::resultColumnNames(q);
    ASSERT_TRUE(result.contains(odd));
    search::writeOrdering(q, search::quoteResultColumn(odd, result));
    EXPECT_TRUE(q.sqlText().endsWith(QStringLiteral("ORDER BY ") + search::quoteIdentifier(odd))) << q.sqlText().toStdString();
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    q.close();
    expectUnchanged("after the hostile searches");
}

// The caller's statement of a search dialog goes through the same read-only
// session: a writing statement fails when the dialog reads its columns.
TEST_F(ReadOnly, WritingStatementAsSearchStatementIsRefused)
{
    for (const char *sql : {"DELETE FROM ZARKO_PEC.DESTINO_ABATE", "UPDATE ZARKO_PEC.DESTINO_ABATE SET SIGLA = 'X'",
                            "INSERT INTO ZARKO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE) VALUES (5)"}) {
        db::Query q(&connection);
        q.setSql(QStringList{QString::fromUtf8(sql), search::kWhereMarker, QStringLiteral("WHERE 1 = 1")});
        EXPECT_ANY_THROW(search::resultColumnNames(q)) << sql;
    }
    expectUnchanged("after the writing search statements");
}
