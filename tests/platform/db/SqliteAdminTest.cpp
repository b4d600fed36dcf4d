// SqliteAdmin: a plant database file with its catalog, logins, role and
// routines, reachable through the driver.
#include "fixtures/SmallPlantFixture.h"

#include "plantsession/PlantSession.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/ServerValues.h"
#include "platform/db/sqlite/Catalog.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using db::DbError;
using db::sqlite::SqliteAdmin;
using fixtures::SmallPlantFixture;

namespace {

// A session of the fixture's login, without the plant session's set-up.
std::unique_ptr<db::Connection> connection(const fixtures::PlantFixture &plant)
{
    // Handed back unopened, so that a test can still change the password or add an after-connect
    // step before open().
    auto c = std::make_unique<db::Connection>();
    c->setDatabase(plant.path());
    c->setUserName(plant.user());
    c->setPassword(plant.password());
    return c;
}

}  // namespace

TEST(SqliteAdmin, CreateRefusesAnExistingFile)
{
    // Building the fixture has already put a database at this path, so create must refuse instead
    // of writing over it.
    SmallPlantFixture plant;
    EXPECT_THROW(SqliteAdmin::create(plant.path()), DbError);
}

TEST(SqliteAdmin, StoredTableNameIsUpperCaseSchemaDotTable)
{
    // The result is a single name with a dot in it, which is why statements sent straight to the
    // file have to put it in double quotes.
    EXPECT_EQ(db::sqlite::storedTableName(QStringLiteral("zarko_pec"), QStringLiteral("Lote_Abate")),
              QStringLiteral("ZARKO_PEC.LOTE_ABATE"));
}

TEST(SqliteAdmin, ReopensAnExistingPlantDatabase)
{
    SmallPlantFixture plant;
    // A second SqliteAdmin on the same file while the fixture is still alive; its catalog and
    // tables must be usable without being created again.
    SqliteAdmin again(plant.path());
    again.exec(QStringLiteral("UPDATE \"ZARKO_MAT.CAMARA\" SET DESCRICAO = ?1 WHERE ID_CAMARA = ?2"),
               {QStringLiteral("Nova"), 100});
    sqlite3_stmt *st = nullptr;
    // Reads back through the raw SQLite handle, so the check does not depend on the driver's
    // translation or on exec.
    sqlite3_prepare_v2(again.handle(), "SELECT DESCRICAO FROM \"ZARKO_MAT.CAMARA\" WHERE ID_CAMARA = 100", -1, &st,
                       nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // SQLite owns this text and frees it with the statement, so the comparison has to come before
    // sqlite3_finalize.
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "Nova");
    sqlite3_finalize(st);
}

TEST(SqliteAdmin, DatesAreStoredAsCanonicalText)
{
    SmallPlantFixture plant;
    sqlite3_stmt *st = nullptr;
    // SQLite stores a type with each value, not only with the column. typeof shows that this cell
    // holds text and not a number standing for a date.
    sqlite3_prepare_v2(plant.admin().handle(),
                       "SELECT DATA_ABATE, typeof(DATA_ABATE) FROM \"ZARKO_PEC.HISTORICO_ABERTURA_CAMARA\""
                       " WHERE ID_HISTORICO_ABERTURA_CAMARA = 700",
                       -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // A date without a time of day is stored with midnight written out, so stored dates of this
    // form sort correctly as plain text.
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "2024-03-05 00:00:00");
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)), "text");
    sqlite3_finalize(st);
    EXPECT_EQ(db::canonicalDateText(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678))),
              QStringLiteral("2024-01-02 03:04:05"));
}

TEST(SqliteAdmin, PasswordsAreStoredOnlyAsSaltedHashes)
{
    SmallPlantFixture plant;
    QFile f(plant.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the file and not one column, so a plain password left in some
    // other table would be found too.
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains(plant.password().toUtf8()));
    EXPECT_FALSE(bytes.contains(plant.rolePassword().toUtf8()));
}

TEST(SqliteAdmin, DriverConnectsAndSelects)
{
    SmallPlantFixture plant;
    db::Connection conn;
    plant.configure(conn);
    db::Query q(&conn);
    // Here the name is unquoted and dotted, as the plant server takes it; the driver must turn it
    // into the stored name "ZARKO_MAT.CAMARA".
    q.setSql(QStringLiteral("SELECT DESCRICAO FROM ZARKO_MAT.CAMARA WHERE ID_CAMARA = 101"));
    q.open();
    ASSERT_FALSE(q.eof());
    // The field is asked for in lower case although the column is DESCRICAO, so the lookup must
    // ignore case.
    EXPECT_EQ(q.fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("Câmara 3"));
}

TEST(SqliteAdmin, ChangedPasswordsTakeEffect)
{
    SmallPlantFixture plant;
    // Changed before the connection is opened: connection() still hands over the fixture's first
    // password, which must now be refused.
    plant.admin().setPassword(plant.user(), QStringLiteral("nova"));
    auto conn = connection(plant);
    try {
        conn->open();
        FAIL() << "old password accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), db::ora::InvalidLogon);
    }
    // The same connection object is used again, so a refused logon must leave it able to open with
    // a corrected password.
    conn->setPassword(QStringLiteral("nova"));
    EXPECT_NO_THROW(conn->open());
    // An unknown user or role has to raise an error. An UPDATE that matches no row succeeds in
    // SQLite, so silence would hide a mistyped name.
    EXPECT_THROW(plant.admin().setPassword(QStringLiteral("NINGUEM"), QStringLiteral("x")), DbError);
    EXPECT_THROW(plant.admin().setRolePassword(QStringLiteral("NENHUM"), QStringLiteral("x")), DbError);
    EXPECT_THROW(plant.admin().grantRole(QStringLiteral("NENHUM"), plant.user()), DbError);
}

namespace {

// 0 when the login and the role's password are accepted, else the server's error code.
int loginOutcome(const fixtures::PlantFixture &plant, const QString &password, const QString &rolePassword)
{
    auto conn = connection(plant);
    conn->setPassword(password);
    // The role is set inside the after-connect step, so its refusal comes out of open() and
    // reaches the same catch as a refused login. The code returned tells the two apart.
    conn->setAfterConnect([rolePassword](db::Connection &c) {
        db::Query q(&c);
        // The role password goes into the statement as it stands, without quotes, because the text
        // after IDENTIFIED BY is read as the password.
        q.setSql(QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + rolePassword);
        q.execute();
    });
    try {
        conn->open();
        return 0;
    } catch (const DbError &e) {
        return e.code();
    }
}

// Gives an empty hash and leaves iterations untouched when the name has no row, so the caller sets
// iterations to a value that no check accepts.
QByteArray storedHash(fixtures::PlantFixture &plant, const char *table, const QString &name, int *iterations)
{
    sqlite3_stmt *st = nullptr;
    // A table name cannot be bound as a parameter, so it is put into the text, while the looked-up
    // name is bound as ?1.
    const QByteArray sql = QStringLiteral("SELECT HASH, ITERATIONS FROM %1 WHERE NAME = ?1").arg(QLatin1String(table)).toUtf8();
    sqlite3_prepare_v2(plant.admin().handle(), sql.constData(), -1, &st, nullptr);
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    QByteArray hash;
    if (sqlite3_step(st) == SQLITE_ROW) {
        // Copies the blob, because SQLite's pointer to it is no longer valid after
        // sqlite3_finalize.
        hash = QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        *iterations = sqlite3_column_int(st, 1);
    }
    sqlite3_finalize(st);
    return hash;
}

}  // namespace

// Guards against logins that stop working when the hash kind changes, and
// against hashes of the older kind that are never replaced.
TEST(SqliteAdmin, OlderPasswordHashesVerifyUntilThePasswordIsSetAgain)
{
    namespace catalog = db::sqlite::catalog;
    fixtures::PlantFixture plant;
    // Both first passwords are kept for the whole test: they must be accepted before the change
    // and refused after it.
    const QString kPassword = plant.password();
    const QString kRolePassword = plant.rolePassword();
    // What earlier versions stored: PBKDF2-HMAC-SHA256 with 60,000 rounds.
    const QByteArray salt = QByteArrayLiteral("0123456789abcdef");
    // Users and roles keep their passwords in the same columns, so one list drives both the
    // overwriting here and the check of the new hashes further down.
    const std::vector<std::tuple<const char *, QString, QString>> rows = {
        {catalog::kUsers, plant.user(), kPassword}, {catalog::kRoles, plantsession::roleName(), kRolePassword}};
    // Puts the older kind of hash in place of the fixture's: 32 bytes from 60000 rounds, with the
    // count in ITERATIONS. The arguments follow the parameter numbers and not the order in the
    // text, so the name comes first.
    for (const auto &[table, name, password] : rows)
        plant.admin().exec(QStringLiteral("UPDATE %1 SET SALT = ?2, HASH = ?3, ITERATIONS = ?4 WHERE NAME = ?1")
                               .arg(QLatin1String(table)),
                           {name, salt, catalog::pbkdf2Sha256(password.toUtf8(), salt, 60000, 32), 60000});

    const QString newPassword = QStringLiteral("Nova_senha_1");
    const QString newRolePassword = QStringLiteral("Novo_papel_1");
    struct Attempt {
        QString password, rolePassword;
        int expected;
    };
    // One attempt must pass and two must fail with different codes, so an older hash is shown to
    // be really compared, for the login and for the role alike.
    const std::vector<Attempt> beforeChange = {
        {kPassword, kRolePassword, 0},
        {newPassword, kRolePassword, db::ora::InvalidLogon},
        {kPassword, newRolePassword, db::ora::MissingOrInvalidRolePassword},
    };
    for (const Attempt &a : beforeChange)
        EXPECT_EQ(loginOutcome(plant, a.password, a.rolePassword), a.expected) << a.password.toStdString();

    // Setting a password must replace the hash and its kind together; the loop below reads the
    // rows back to confirm it for both tables.
    plant.admin().setPassword(plant.user(), newPassword);
    plant.admin().setRolePassword(plantsession::roleName(), newRolePassword);
    for (const auto &[table, name, password] : rows) {
        int iterations = -1;
        const QByteArray hash = storedHash(plant, table, name, &iterations);
        // libsodium's encoded string with its interactive limits (64 MiB, 2 passes).
        EXPECT_TRUE(hash.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << table << ": " << hash.toStdString();
        // The encoded string carries its own cost and salt, so the round count is 0. The starting
        // value of -1 makes a missing row fail here.
        EXPECT_EQ(iterations, 0) << table;
    }
    // The mirror of the first list: the new pair passes, and each old password is refused on its
    // own with the other one correct.
    const std::vector<Attempt> afterChange = {
        {newPassword, newRolePassword, 0},
        {kPassword, newRolePassword, db::ora::InvalidLogon},
        {newPassword, kRolePassword, db::ora::MissingOrInvalidRolePassword},
    };
    for (const Attempt &a : afterChange)
        EXPECT_EQ(loginOutcome(plant, a.password, a.rolePassword), a.expected) << a.password.toStdString();
}

// Guards against the grant's check running a statement the file refused to
// prepare: the refusal is the file's error, not "user or role does not exist".
TEST(SqliteAdmin, GrantCheckThatCannotBePreparedRaisesTheFilesError)
{
    fixtures::PlantFixture plant;
    // The user must exist, or the grant could fail for an unknown name and the test would not
    // reach the refused check.
    plant.admin().addUser(QStringLiteral("OUTRO"), QStringLiteral("outra_senha_1"));
    // The file refuses any statement that reads the grants' columns (the grant
    // itself reads none of them).
    sqlite3_set_authorizer(
        plant.admin().handle(),
        [](void *, int action, const char *table, const char *, const char *, const char *) {
            // SQLite asks this function while it prepares a statement, and SQLITE_DENY makes the
            // prepare fail. The argument is a table name for SQLITE_READ but can be something else
            // or null for other actions, hence the order of the tests.
            return action == SQLITE_READ && table && QByteArray(table) == "SYS.ROLE_GRANTS"
                ? SQLITE_DENY
                : SQLITE_OK;
        },
        nullptr);
    try {
        plant.admin().grantRole(plantsession::roleName(), QStringLiteral("OUTRO"));
        ADD_FAILURE() << "the refused check passed";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), db::ora::TableOrViewDoesNotExist) << e.message().toStdString();
    }
    // Taken off again before the fixture goes away, so that later statements on this handle are
    // not refused.
    sqlite3_set_authorizer(plant.admin().handle(), nullptr, nullptr);
}

// Guards against a key written twice reading as an internal error: the file
// gives the code the server gives.
TEST(SqliteAdmin, ADuplicateKeyIsAUniqueConstraintViolation)
{
    fixtures::PlantFixture plant;
    try {
        // The fixture already has this role, since its password can be changed in the test above.
        // The name collides whatever the password is.
        plant.admin().createRole(plantsession::roleName(), QStringLiteral("outra_senha_1"));
        ADD_FAILURE() << "the role was created twice";
    } catch (const DbError &e) {
        // Compares the whole message, so both the five-digit code and the server's wording are
        // fixed.
        EXPECT_EQ(e.message().toStdString(), "ORA-00001: unique constraint violated");
    }
}
