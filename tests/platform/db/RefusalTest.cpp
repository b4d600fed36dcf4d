// What the plant's server refuses, with which Oracle error, and that no
// secret ever appears in an error message.
#include "fixtures/SmallPlantFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"
#include "platform/db/Query.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

using db::DbError;
namespace ora = db::ora;

namespace {

// Runs f, expects a DbError with code; returns its message.
template <typename F>
QString expectOra(int code, F &&f)
{
    // Only DbError is caught. Another exception type passes through and gtest reports it as a
    // failure of the test.
    try {
        f();
    } catch (const DbError &e) {
        // EXPECT and not ASSERT: gtest's ASSERT returns without a value, which a function
        // returning QString cannot do. The caller also still gets the message to check.
        EXPECT_EQ(e.code(), code) << e.message().toStdString();
        return e.message();
    }
    // Reached only if f returned normally. The null string that follows makes a caller's own check
    // of the message fail as well.
    ADD_FAILURE() << "no error, expected ORA-" << code;
    return QString();
}

// SHA-256 of the whole file, used to show that a refused action left its bytes alone. A file that
// cannot be opened gives an empty array instead of a hash.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Each letter in the other case: the same password to a rule that ignores case.
QString swappedCase(QString text)
{
    // text was passed by value, so the caller's string keeps its case. Digits and signs have no
    // other case and stay: "aB-1" becomes "Ab-1".
    for (QChar &c : text)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return text;
}

// The password is pasted in as it stands. A test that wants it in double quotes adds them itself.
QString roleStatement(const QString &password) { return QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + password; }

// For statements whose rows, if they have any, do not matter. The tests pass connections they have
// not opened, so a login error can surface here too.
void run(db::Connection &c, const QString &sql)
{
    db::Query q(&c);
    q.setSql(sql);
    q.execute();
}

// gtest builds a new object for each test, so logins, routines and files added by one test are not
// there for the next.
class Refusals : public ::testing::Test {
protected:
    // A login that may connect but was never granted the role.
    static inline const QString kOther = QStringLiteral("OUTRO");
    static inline const QString kOtherPassword = QStringLiteral("outra_senha_1");

    // Runs before each test body, when the member plant is already constructed.
    void SetUp() override { plant.addLoginWithoutRole(kOther, kOtherPassword); }

    // A session of the fixture's login without the plant session's set-up.
    std::unique_ptr<db::Connection> connection() const
    {
        // Returned unopened, so a test can still replace the database, user or password.
        auto c = std::make_unique<db::Connection>();
        c->setDatabase(plant.path());
        c->setUserName(plant.user());
        c->setPassword(plant.password());
        return c;
    }
    // The same with the role enabled (the plant session's set-up).
    std::unique_ptr<db::Connection> connectionWithRole() const
    {
        auto c = std::make_unique<db::Connection>();
        plant.configure(*c);
        return c;
    }
    QString directory() const { return plant.directory(); }

    fixtures::SmallPlantFixture plant;
};

TEST_F(Refusals, UnknownServerOrEmptyNameCannotBeResolved)
{
    // A null name, a file that does not exist and a folder: three different causes that must all
    // give ORA-12154.
    for (const QString &name : {QString(), directory() + QStringLiteral("/nao-existe.db"), directory()}) {
        auto conn = connection();
        conn->setDatabase(name);
        expectOra(ora::CannotResolveConnectIdentifier, [&] { conn->open(); });
        EXPECT_FALSE(conn->isOpen());
    }
    // SQLite normally creates a missing file when opening it, so this shows that the failed
    // connect left no empty database behind.
    EXPECT_FALSE(QFileInfo::exists(directory() + QStringLiteral("/nao-existe.db")));
}

TEST_F(Refusals, GarbageFileIsReportedAndLeftUntouched)
{
    const QString path = directory() + QStringLiteral("/lixo.db");
    {
        // The inner block destroys f, which flushes and closes the file before it is hashed and
        // opened below.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Repeated x bytes lack the "SQLite format 3" header with which a real database file
        // begins.
        f.write(QByteArray(4096, 'x'));
    }
    const QByteArray before = fileHash(path);
    auto conn = connection();
    conn->setDatabase(path);
    const QString msg = expectOra(ora::CorruptDatabase, [&] { conn->open(); });
    EXPECT_TRUE(msg.contains(QStringLiteral("not a plant database")));
    EXPECT_FALSE(conn->isOpen());
    EXPECT_EQ(fileHash(path), before);
}

// Unlike the garbage file, this one is valid SQLite and merely lacks the plant's catalog, so the
// answer is ORA-12154 and not ORA-01578.
TEST_F(Refusals, SqliteFileWithoutCatalogIsNotAPlantDatabase)
{
    const QString path = directory() + QStringLiteral("/outro.db");
    sqlite3 *raw = nullptr;
    sqlite3_open(path.toUtf8().constData(), &raw);
    // Creating a table makes SQLite write a header and a schema; opening alone would leave no
    // database content on disk.
    sqlite3_exec(raw, "CREATE TABLE T(X)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    auto conn = connection();
    conn->setDatabase(path);
    expectOra(ora::CannotResolveConnectIdentifier, [&] { conn->open(); });
}

TEST_F(Refusals, WrongLogin)
{
    struct Login { QString user, password; };
    // Wrong password, unknown user, nothing at all, and the right user with the password's case
    // swapped. All four must give the same text, so the message does not tell which half was
    // wrong.
    for (const Login &l : {Login{plant.user(), QStringLiteral("errada")}, Login{QStringLiteral("NINGUEM"), plant.password()},
                           Login{QString(), QString()}, Login{plant.user().toLower(), swappedCase(plant.password())}}) {
        auto conn = connection();
        conn->setUserName(l.user);
        conn->setPassword(l.password);
        const QString msg = expectOra(ora::InvalidLogon, [&] { conn->open(); });
        EXPECT_EQ(msg, QStringLiteral("ORA-01017: invalid username/password; logon denied"));
        EXPECT_FALSE(conn->isOpen());
    }
    // The user name is not case-sensitive, the password is.
    auto conn = connection();
    // Lower case with the right password gets in, so the swapped-case login above failed because
    // of its password.
    conn->setUserName(plant.user().toLower());
    EXPECT_NO_THROW(conn->open());
}

TEST_F(Refusals, PlantTablesAreUnreadableBeforeSetRole)
{
    auto conn = connection();
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZARKO_MAT.CAMARA"));
    const QString msg = expectOra(ora::TableOrViewDoesNotExist, [&] { q.open(); });
    EXPECT_EQ(msg, QStringLiteral("ORA-00942: table or view does not exist"));
    // A statement that reads no column of the table is refused as well.
    q.setSql(QStringLiteral("SELECT 1 FROM ZARKO_MAT.CAMARA"));
    expectOra(ora::TableOrViewDoesNotExist, [&] { q.open(); });
    // DUAL and the session functions need no role.
    q.setSql(QStringLiteral("SELECT USER FROM DUAL"));
    // Runs on the connection that has just refused two statements, which also shows that a refusal
    // does not end the session.
    EXPECT_NO_THROW(q.open());
}

TEST_F(Refusals, StatementPreparedUnderTheRoleIsCheckedAgainAfterRoleIsDropped)
{
    // Guards against a prepared statement keeping the role's rights.
    auto conn = connectionWithRole();
    // The same Query object is opened twice without a new setSql; that reuse is the situation
    // under test.
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZARKO_MAT.CAMARA"));
    q.open();
    // The first read has to work, otherwise the refusal below could have a cause other than the
    // dropped role.
    EXPECT_EQ(q.field(0).asInteger(), 2);
    run(*conn, QStringLiteral("SET ROLE NONE"));
    expectOra(ora::TableOrViewDoesNotExist, [&] { q.open(); });
}

TEST_F(Refusals, RolePasswordAndGrant)
{
    auto conn = connection();
    const QString wrong = QStringLiteral("Senha-Errada-123");
    const QString msg = expectOra(ora::MissingOrInvalidRolePassword, [&] { run(*conn, roleStatement(wrong)); });
    EXPECT_EQ(msg, QStringLiteral("ORA-01979: missing or invalid password for role 'ZARKO_USER'"));
    // Leaving the password out gives the same code as a wrong one.
    expectOra(ora::MissingOrInvalidRolePassword, [&] { run(*conn, QStringLiteral("SET ROLE ZARKO_USER")); });
    expectOra(ora::RoleNotGranted, [&] { run(*conn, QStringLiteral("SET ROLE OUTRO_PAPEL IDENTIFIED BY x")); });

    auto other = connection();
    other->setUserName(kOther);
    other->setPassword(kOtherPassword);
    // The password is right but the login lacks the grant. The code is the one given for the
    // unknown role above, so the login cannot tell whether the role exists.
    expectOra(ora::RoleNotGranted, [&] { run(*other, roleStatement(plant.rolePassword())); });
}

TEST_F(Refusals, CatalogIsNeverReadable)
{
    // The role is enabled here, so a missing role cannot be what hides the catalog.
    auto conn = connectionWithRole();
    db::Query q(conn.get());
    // A schema name, the same kind of table as one quoted name, and SQLite's own schema table.
    // Each is reported as a table that does not exist, not as a forbidden one.
    for (const char *sql : {"SELECT * FROM SYS.USERS", "SELECT NAME FROM \"SYS.ROLES\"", "SELECT * FROM sqlite_master"}) {
        q.setSql(QString::fromUtf8(sql));
        expectOra(ora::TableOrViewDoesNotExist, [&] { q.open(); });
    }
}

TEST_F(Refusals, WritesAreRefused)
{
    auto conn = connectionWithRole();
    const QByteArray before = fileHash(plant.path());
    for (const char *sql : {"INSERT INTO ZARKO_MAT.CAMARA VALUES (1, 1, 'x')",
                            "UPDATE ZARKO_MAT.CAMARA SET DESCRICAO = 'x'", "DELETE FROM ZARKO_MAT.CAMARA",
                            "CREATE TABLE T(X NUMBER)", "DROP TABLE ZARKO_MAT.CAMARA", "PRAGMA user_version = 7",
                            "ATTACH DATABASE 'x.db' AS x"})
        expectOra(ora::InsufficientPrivileges, [&] { run(*conn, QString::fromUtf8(sql)); });
    // Compares the file itself, so a write that took effect before its error was raised would
    // still be noticed.
    EXPECT_EQ(fileHash(plant.path()), before);
}

TEST_F(Refusals, MissingTableAndColumn)
{
    auto conn = connectionWithRole();
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT * FROM ZARKO_PEC.NAO_EXISTE"));
    expectOra(ora::TableOrViewDoesNotExist, [&] { q.open(); });
    q.setSql(QStringLiteral("SELECT nao_existe FROM ZARKO_MAT.CAMARA"));
    const QString msg = expectOra(ora::InvalidIdentifier, [&] { q.open(); });
    // The column was written in lower case; the message gives it in upper case, as Oracle does for
    // unquoted names.
    EXPECT_EQ(msg, QStringLiteral("ORA-00904: \"NAO_EXISTE\": invalid identifier"));
}

TEST_F(Refusals, ReadWhileAnotherConnectionHoldsAWriteLockIsResourceBusy)
{
    auto conn = connectionWithRole();
    // Opened before the lock is taken, so the login succeeds and the error must come from the
    // query.
    conn->open();
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(plant.path().toUtf8().constData(), &writer), SQLITE_OK);
    // With a rollback journal an exclusive transaction keeps other connections from reading. In
    // WAL mode readers would carry on and the refusal below would not occur.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZARKO_MAT.CAMARA"));
    expectOra(ora::ResourceBusy, [&] { q.open(); });
    // Nothing was written; the rollback only releases the lock for the second attempt.
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    // The session is still usable once the lock is gone.
    ASSERT_NO_THROW(q.open());
    EXPECT_EQ(q.field(0).asInteger(), 2);
}

TEST_F(Refusals, SecretsNeverAppearInErrors)
{
    QStringList messages;
    auto collect = [&](auto &&f) {
        try {
            f();
        } catch (const DbError &e) {
            // Two strings for each refusal, because message() and what() could differ in what they
            // reveal.
            messages << e.message() << QString::fromUtf8(e.what());
        }
    };
    auto conn = connection();
    // Wrong, yet it contains the real password, so an error echoing the input would be caught by
    // the search below. The role attempts are built in the same way.
    conn->setPassword(plant.password() + QStringLiteral("x"));
    collect([&] { conn->open(); });
    conn->setPassword(plant.password());
    collect([&] { run(*conn, roleStatement(plant.rolePassword() + QStringLiteral("-errada"))); });
    collect([&] { run(*conn, roleStatement(QStringLiteral("\"") + plant.rolePassword() + QStringLiteral("-q\""))); });
    collect([&] { run(*conn, QStringLiteral("SET ROLE NAO_EXISTE IDENTIFIED BY ") + plant.rolePassword()); });
    // No space after IDENTIFIED, so keyword and password run together into one word, the sort of
    // text a syntax error likes to quote.
    collect([&] { run(*conn, QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED") + plant.rolePassword()); });
    // Five refusals of two strings each. A smaller count means an attempt was accepted and the
    // loop would have less to check.
    ASSERT_EQ(messages.size(), 10);
    for (const QString &m : messages) {
        EXPECT_FALSE(m.contains(plant.password())) << m.toStdString();
        EXPECT_FALSE(m.contains(plant.rolePassword())) << m.toStdString();
        // The keyword stands just before the password, so finding it would mean that part of the
        // statement had been copied into the message.
        EXPECT_FALSE(m.contains(QStringLiteral("IDENTIFIED"), Qt::CaseInsensitive)) << m.toStdString();
    }
}

TEST_F(Refusals, BlocksRunOnlyKnownProcedures)
{
    // Added for this test so that the value stored by SET_NLS_PARAMETERS can be read back through
    // a SELECT.
    plant.admin().defineRoutine(QStringLiteral("ZARKO.NLS_DATE_FORMAT"), db::sqlite::RoutineKind::GetSessionVariable,
                                QStringLiteral("NLS_DATE_FORMAT"));
    auto conn = connection();
    // In a block, an unknown name, a getter called as a procedure and a setter without its
    // argument all give 6550. A setter used inside a SELECT gives 6553.
    expectOra(6550, [&] { run(*conn, QStringLiteral("BEGIN ZARKO.NAO_EXISTE; END;")); });
    expectOra(6550, [&] { run(*conn, QStringLiteral("BEGIN ZARKO.PKG_ZARKO.GET_EMPRESA; END;")); });
    expectOra(6550, [&] { run(*conn, QStringLiteral("BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA; END;")); });
    expectOra(6553, [&] { run(*conn, QStringLiteral("SELECT ZARKO.PKG_ZARKO.SET_EMPRESA(1) FROM DUAL")); });

    // Reads the variable through a new Query each time. The "<null>" marker keeps an unset
    // variable apart from an empty string.
    auto company = [&] {
        db::Query q(conn.get());
        q.setSql(QStringLiteral("SELECT ZARKO.PKG_ZARKO.GET_EMPRESA FROM DUAL"));
        q.open();
        return q.field(0).isNull() ? QStringLiteral("<null>") : q.field(0).asString();
    };
    // Still unset, so none of the refused calls above stored anything.
    EXPECT_EQ(company(), QStringLiteral("<null>"));
    // Names match in lower case too, and the sign and the fraction of the argument survive.
    run(*conn, QStringLiteral("begin zarko.pkg_zarko.set_empresa(-2.5); end;"));
    EXPECT_EQ(company(), QStringLiteral("-2.5"));
    run(*conn, QStringLiteral("BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(NULL); END;"));
    EXPECT_EQ(company(), QStringLiteral("<null>"));

    run(*conn, QStringLiteral("BEGIN ZARKO.SET_NLS_PARAMETERS; END;"));
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT ZARKO.NLS_DATE_FORMAT FROM DUAL"));
    q.open();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("DD/MM/YYYY"));
}

TEST_F(Refusals, StatementOutlivingItsSessionIsNotConnected)
{
    auto conn = connectionWithRole();
    // Prepared on the session directly, so the test owns the statement and can keep it past
    // close().
    auto stmt = conn->session().prepare(QStringLiteral("SELECT COUNT(*) FROM ZARKO_MAT.CAMARA"));
    conn->close();
    expectOra(ora::NotConnected, [&] { stmt->execute(); });
    stmt.reset();  // destructible after the session is gone
}

}  // namespace
