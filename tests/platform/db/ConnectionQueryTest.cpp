// Connection and Query over the real SQLite driver: lazy open, after-connect,
// parameters and fields by name, statements prepared once and released.
#include "fixtures/SmallPlantFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QDate>
#include <gtest/gtest.h>

using db::DbError;

namespace {

// Counts the statements prepared through the real driver.
int g_prepares = 0;

// Passes each prepare on to the session it owns and adds one to g_prepares, so a test can tell a
// reused statement from a new one.
class CountingSession : public db::DriverSession {
public:
    explicit CountingSession(std::unique_ptr<db::DriverSession> s) : m_inner(std::move(s)) {}
    std::unique_ptr<db::DriverStatement> prepare(const QString &sql) override
    {
        ++g_prepares;
        return m_inner->prepare(sql);
    }

private:
    std::unique_ptr<db::DriverSession> m_inner;
};

class CountingDriver : public db::Driver {
public:
    std::unique_ptr<db::DriverSession> connect(const db::ConnectSettings &s) override
    {
        // The inner session comes from the ordinary driver for the same database value, so
        // switching to the counting driver changes nothing but the count.
        return std::make_unique<CountingSession>(db::createDriver(QStringLiteral("Ora"), s.database)->connect(s));
    }
};

// Gives each test its own small plant and a connection configured for it but not yet opened, so
// that tests can still change the driver or the after-connect step before the first session.
class ConnectionQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::registerDriver(QStringLiteral("Counting"), [] { return std::make_unique<CountingDriver>(); });
        // The counter is a global that outlives a test, so it has to start from zero here.
        g_prepares = 0;
        conn = std::make_unique<db::Connection>();
        plant.configure(*conn);
    }
    QString roleStatement(const QString &password) const
    {
        return QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + password;
    }
    // Declared before conn so that it is destroyed after it: members go in reverse order, and the
    // connection is closed while its plant still exists.
    fixtures::SmallPlantFixture plant;
    std::unique_ptr<db::Connection> conn;
};

// The after-connect step runs statements on the very connection being opened, so the session must
// already accept them by then. The outer query runs only afterwards, and it finds the set-up done
// exactly once.
TEST_F(ConnectionQuery, OpensLazilyAndRunsAfterConnectBeforeOpenReturns)
{
    int setUps = 0;
    bool sawRows = false;
    conn->setAfterConnect([&](db::Connection &c) {
        ++setUps;
        db::Query role(&c);
        role.setSql(roleStatement(plant.rolePassword()));
        role.execute();
        db::Query q(&c);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZARKO_MAT.CAMARA"));
        q.open();
        sawRows = q.field(0).asInteger() == 2;
    });
    EXPECT_FALSE(conn->isOpen());
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT 1 FROM DUAL"));
    q.open();
    EXPECT_TRUE(conn->isOpen());
    EXPECT_EQ(setUps, 1);
    EXPECT_TRUE(sawRows);

    // Writing a setting closes; the next statement opens and sets up again.
    const quint64 generation = conn->sessionGeneration();
    // Removing a name that was not set changes no setting, so the session stays open. Only the
    // real changes below close it.
    conn->removeParam(QStringLiteral("NAO_HA"));
    EXPECT_TRUE(conn->isOpen());
    conn->setParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
    EXPECT_FALSE(conn->isOpen());
    q.open();
    EXPECT_EQ(setUps, 2);
    EXPECT_NE(conn->sessionGeneration(), generation);
    // Setting names are matched without regard to case, and taking a value away closes the session
    // just as writing one does.
    conn->removeParam(QStringLiteral("default company"));
    EXPECT_FALSE(conn->isOpen());
    EXPECT_FALSE(conn->param(QStringLiteral("DEFAULT COMPANY")).has_value());
}

// An error from the after-connect step reaches the caller of open, but the session is not closed
// again. Code that catches the error can't take it as a sign that the connection is closed.
TEST_F(ConnectionQuery, FailingAfterConnectLeavesTheConnectionOpen)
{
    conn->setAfterConnect([this](db::Connection &c) {
        db::Query role(&c);
        role.setSql(roleStatement(QStringLiteral("errada")));
        role.execute();
    });
    try {
        conn->open();
        FAIL() << "set-up error swallowed";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), db::ora::MissingOrInvalidRolePassword);
    }
    EXPECT_TRUE(conn->isOpen());
}

TEST_F(ConnectionQuery, ParametersByNameIgnoringCase)
{
    db::Query q(conn.get());
    q.setSql(QStringList{QStringLiteral("SELECT DESCRICAO FROM ZARKO_MAT.CAMARA"),
                         QStringLiteral(" WHERE ID_CAMARA = :Id_Camara OR ID_CAMARA = :ID_CAMARA + :delta")});
    // Both spellings of Id_Camara share one slot. Names are listed in upper case, in order of
    // first appearance, and param also takes a name with its leading colon.
    EXPECT_EQ(q.paramNames(), (std::vector<QString>{QStringLiteral("ID_CAMARA"), QStringLiteral("DELTA")}));
    q.param(QStringLiteral(":id_camara")).setAsFloat(100);
    EXPECT_THROW(q.param(QStringLiteral("NAO_HA")), DbError);
    try {
        q.open();
        FAIL() << "unbound parameter accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("ORA-01008: not all variables bound"));
    }
    EXPECT_FALSE(q.isOpen());
    q.param(QStringLiteral("Delta")).setAsFloat(1);
    q.open();
    // With 100 and a delta of 1 the condition accepts chambers 100 and 101, hence two rows.
    EXPECT_EQ(q.recordCount(), 2);
    q.param(QStringLiteral("delta")).setNull(db::ParamType::Float);
    q.open();
    // A null delta counts as bound, but 100 + NULL is NULL and equals no row, so only the first
    // half of the OR still finds chamber 100.
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(ConnectionQuery, FieldsByNameIgnoringCaseAndCursor)
{
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT NUMERO_CAMARA, DESCRICAO, NULL VAZIO FROM ZARKO_MAT.CAMARA ORDER BY NUMERO_CAMARA"));
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("Câmara 3"));
    // Lookup by name returns the query's own field object, the same one as lookup by index. A
    // missing name gives a null pointer here but an exception from fieldByName.
    EXPECT_EQ(q.findField(QStringLiteral("Numero_Camara")), &q.field(0));
    EXPECT_EQ(q.findField(QStringLiteral("X")), nullptr);
    EXPECT_THROW(q.fieldByName(QStringLiteral("X")), db::FieldNotFound);
    EXPECT_TRUE(q.fieldByName(QStringLiteral("vazio")).isNull());
    // A null reads as empty text and as zero, so only isNull tells it from a stored value.
    EXPECT_EQ(q.fieldByName(QStringLiteral("vazio")).asString(), QString());
    EXPECT_EQ(q.fieldByName(QStringLiteral("vazio")).asFloat(), 0.0);
    q.next();
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q.field(0).asInteger(), 7);
    q.next();
    EXPECT_TRUE(q.eof());
    // Stepping on at the end is harmless: eof stays set, and first can still return to the first
    // row, chamber number 3.
    q.next();
    EXPECT_TRUE(q.eof());
    q.first();
    EXPECT_EQ(q.field(0).asInteger(), 3);
    EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(ConnectionQuery, ReExecutionReusesThePreparedStatement)
{
    conn->setDriverId(QStringLiteral("Counting"));
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT DESCRICAO FROM ZARKO_MAT.CAMARA WHERE ID_CAMARA = :id"));
    conn->open();
    // Opening the session may prepare statements of its own, so later counts are measured from
    // this number instead of from zero.
    const int afterSetUp = g_prepares;
    for (int id : {100, 101, 100}) {
        q.param(QStringLiteral("id")).setAsFloat(id);
        q.open();
        EXPECT_EQ(q.field(0).asString(), id == 100 ? QStringLiteral("Câmara 7") : QStringLiteral("Câmara 3"));
    }
    EXPECT_EQ(g_prepares, afterSetUp + 1);
    // A new session prepares again.
    conn->close();
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("Câmara 7"));
    // The second session repeats the set-up and prepares the query once more: twice afterSetUp,
    // plus one statement for each session. The bound id of 100 outlives the close, which is why
    // the same chamber comes back.
    EXPECT_EQ(g_prepares, 2 * afterSetUp + 2);
    // New text, new statement.
    q.setSql(QStringLiteral("SELECT 1 FROM DUAL"));
    q.open();
    EXPECT_EQ(g_prepares, 2 * afterSetUp + 3);
}

TEST_F(ConnectionQuery, StatementIsReleasedWhenClosedOrDestroyed)
{
    // Guards against a half-read result keeping the file's read lock.
    auto write = [&] {
        // Setting the column to itself leaves the data as it was but still needs the write lock,
        // which is what the test probes.
        plant.admin().exec(QStringLiteral("UPDATE \"ZARKO_MAT.CAMARA\" SET DESCRICAO = DESCRICAO"));
    };
    {
        db::Query q(conn.get());
        q.setSql(QStringLiteral("SELECT * FROM ZARKO_MAT.CAMARA"));
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_THROW(write(), DbError);  // the open cursor holds the lock
        q.close();
        EXPECT_NO_THROW(write());
        // Opened again and left open on purpose, so that the write after this block succeeds only
        // if the destructor releases the statement too.
        q.open();
    }
    EXPECT_NO_THROW(write());
}

// A block that returns no rows must go through execute; open throws for it. A query without a
// connection throws on open as well.
TEST_F(ConnectionQuery, OpenRefusesAStatementWithoutRows)
{
    db::Query q(conn.get());
    q.setSql(QStringLiteral("BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(1); END;"));
    EXPECT_THROW(q.open(), DbError);
    EXPECT_NO_THROW(q.execute());
    db::Query noConnection;
    noConnection.setSql(QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_THROW(noConnection.open(), DbError);
}

// An expression without an alias is found under its own text, including the package prefix and the
// argument list.
TEST_F(ConnectionQuery, UnaliasedColumnsKeepTheirOracleNames)
{
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT SYSDATE, USER, ZARKO.PKG_ZARKO.GET_EMPRESA, ZARKO.PERMISSAO_EMPRESA(1) FROM DUAL"));
    q.open();
    EXPECT_NE(q.findField(QStringLiteral("SYSDATE")), nullptr);
    EXPECT_EQ(q.fieldByName(QStringLiteral("user")).asString(), plant.user());
    EXPECT_NE(q.findField(QStringLiteral("ZARKO.PKG_ZARKO.GET_EMPRESA")), nullptr);
    EXPECT_NE(q.findField(QStringLiteral("ZARKO.PERMISSAO_EMPRESA(1)")), nullptr);
}

// Result columns are named as the plant server names them, from the
// statement as written, never from the text the translation produced.
TEST_F(ConnectionQuery, ResultColumnsAreNamedAsTheServerNamesThem)
{
    // The rows cover the naming rules: an expression keeps its text, a quoted alias its case, and
    // an unquoted alias turns to upper case. A qualified column keeps only its last part, a star
    // expands in place, and a UNION takes the names of its first branch.
    const struct {
        const char *sql;
        const char *names;  // '|'-separated
    } rows[] = {
        {"SELECT NVL(NULL, 1), 'a' || 'b', DECODE(1, 1, 'x'), 1 + 2 \"Soma\", trim(user) usuario FROM DUAL",
         "NVL(NULL, 1)|'a' || 'b'|DECODE(1, 1, 'x')|Soma|USUARIO"},
        {"SELECT DISTINCT zarko_mat.camara.id_camara, zarko_mat.camara.descricao AS d, numero_camara"
         " FROM zarko_mat.camara",
         "ID_CAMARA|D|NUMERO_CAMARA"},
        {"SELECT 1 antes, c.*, 2 depois FROM zarko_mat.camara c", "ANTES|ID_CAMARA|NUMERO_CAMARA|DESCRICAO|DEPOIS"},
        {"SELECT x FROM (SELECT SYSDATE x FROM DUAL) UNION ALL SELECT SYSDATE FROM DUAL", "X"},
    };
    for (const auto &row : rows) {
        db::Query q(conn.get());
        q.setSql(QString::fromUtf8(row.sql));
        q.open();
        QStringList names;
        for (int i = 0; i < q.fieldCount(); ++i)
            names << q.field(i).name();
        EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(), std::string(row.names)) << row.sql;
    }
}

// A parameter whose name upper-cases differently letter by letter and as a
// whole ("ß") is still one slot for the query and the driver.
TEST_F(ConnectionQuery, ParameterWithALetterThatHasNoSingleUpperCase)
{
    // As a whole word "maße" becomes "MASSE", while ß taken alone stays ß. If the query and the
    // driver folded names differently, the value bound here would miss its placeholder.
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT :maße + 1 FROM DUAL"));
    q.param(QStringLiteral("Maße")).setAsFloat(2);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 3);
}

// The Database value chooses the server: a PostgreSQL URL or a libpq
// connection string is a server, anything else an SQLite file.
TEST(DriverRegistry, DatabaseValueChoosesTheServer)
{
    using K = db::ServerKind;
    // The URL scheme is matched after leading blanks and in any case, and a keyword may have
    // blanks before its equals sign. "host=" inside a path or a name that merely begins with
    // "postgresql" still means a file, as does the empty value.
    const struct {
        const char *database;
        K kind;
    } rows[] = {
        {"postgresql://zarko@/planta?host=/tmp", K::PostgreSql},
        {"  POSTGRES://h/planta", K::PostgreSql},
        {"host=/tmp dbname=planta", K::PostgreSql},
        {"dbname = planta", K::PostgreSql},
        {"/var/lib/plant/plant.db", K::SqliteFile},
        {"plant.db", K::SqliteFile},
        {"dir/host=x.db", K::SqliteFile},
        {"postgresql.db", K::SqliteFile},
        {"", K::SqliteFile},
    };
    for (const auto &row : rows)
        EXPECT_EQ(db::serverKindOf(QString::fromUtf8(row.database)), row.kind) << row.database;
}

// A connection string can carry a password, so the error for an unknown driver must not repeat the
// value it was given.
TEST(DriverRegistry, AnUnknownDriverIdIsRefusedWithoutTheDatabaseValue)
{
    try {
        db::createDriver(QStringLiteral("Nenhum"), QStringLiteral("host=/tmp password=segredo"));
        ADD_FAILURE() << "no error";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), db::ora::CannotResolveConnectIdentifier);
        EXPECT_FALSE(e.message().contains(QLatin1String("segredo"))) << e.message().toStdString();
    }
}

TEST_F(ConnectionQuery, ValuesInTheirNaturalTypes)
{
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT DATA_ABATE, ID_CAMARA, 2.5 X, 'txt' T FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"
                            " WHERE DATA_ABATE = :d AND ID_CAMARA = 100"));
    q.param(QStringLiteral("d")).setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    q.open();
    ASSERT_FALSE(q.eof());
    // A date column reads as a date-time even at midnight, and a whole number such as the chamber
    // id still arrives as a double. Code that inspects the variant's type must expect both.
    EXPECT_EQ(q.field(0).value().typeId(), QMetaType::QDateTime);
    EXPECT_EQ(q.field(0).asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(q.field(1).value().typeId(), QMetaType::Double);
    EXPECT_EQ(q.field(1).asInteger(), 100);
    EXPECT_EQ(q.field(2).dataType(), db::DataType::Double);
    EXPECT_DOUBLE_EQ(q.field(2).asFloat(), 2.5);
    EXPECT_EQ(q.field(3).dataType(), db::DataType::String);
}

}  // namespace
