// SqliteAdmin: a plant database file with its catalog, logins, role and
// routines, reachable through the driver.
#include "PlantDbFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/ServerValues.h"
#include "platform/db/sqlite/Catalog.h"
#include "platform/db/sqlite/SqliteAdmin.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using db::DbError;
using db::sqlite::SqliteAdmin;

TEST(SqliteAdmin, CreateRefusesAnExistingFile)
{
    dbtest::PlantDb plant;
    EXPECT_THROW(SqliteAdmin::create(plant.path()), DbError);
}

TEST(SqliteAdmin, StoredTableNameIsUpperCaseSchemaDotTable)
{
    EXPECT_EQ(db::sqlite::storedTableName(QStringLiteral("zarko_pec"), QStringLiteral("Lote_Abate")),
              QStringLiteral("ZARKO_PEC.LOTE_ABATE"));
}

TEST(SqliteAdmin, ReopensAnExistingPlantDatabase)
{
    dbtest::PlantDb plant;
    SqliteAdmin again(plant.path());
    again.exec(QStringLiteral("UPDATE \"ZARKO_MAT.CAMARA\" SET DESCRICAO = ?1 WHERE ID_CAMARA = ?2"),
               {QStringLiteral("Nova"), 100});
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(again.handle(), "SELECT DESCRICAO FROM \"ZARKO_MAT.CAMARA\" WHERE ID_CAMARA = 100", -1, &st,
                       nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "Nova");
    sqlite3_finalize(st);
}

TEST(SqliteAdmin, DatesAreStoredAsCanonicalText)
{
    dbtest::PlantDb plant;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(plant.admin().handle(),
                       "SELECT DATA_ABATE, typeof(DATA_ABATE) FROM \"ZARKO_PEC.HISTORICO_ABERTURA_CAMARA\""
                       " WHERE ID_HISTORICO_ABERTURA_CAMARA = 700",
                       -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "2024-03-05 00:00:00");
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)), "text");
    sqlite3_finalize(st);
    EXPECT_EQ(db::canonicalDateText(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678))),
              QStringLiteral("2024-01-02 03:04:05"));
}

TEST(SqliteAdmin, PasswordsAreStoredOnlyAsSaltedHashes)
{
    dbtest::PlantDb plant;
    QFile f(plant.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains(dbtest::kPassword.toUtf8()));
    EXPECT_FALSE(bytes.contains(dbtest::kRolePassword.toUtf8()));
}

TEST(SqliteAdmin, DriverConnectsAndSelects)
{
    dbtest::PlantDb plant;
    auto conn = plant.connectionWithRole();
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT DESCRICAO FROM ZARKO_MAT.CAMARA WHERE ID_CAMARA = 101"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("Câmara 3"));
}

TEST(SqliteAdmin, ChangedPasswordsTakeEffect)
{
    dbtest::PlantDb plant;
    plant.admin().setPassword(dbtest::kUser, QStringLiteral("nova"));
    auto conn = plant.connection();
    try {
        conn->open();
        FAIL() << "old password accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), db::ora::InvalidLogon);
    }
    conn->setPassword(QStringLiteral("nova"));
    EXPECT_NO_THROW(conn->open());
    EXPECT_THROW(plant.admin().setPassword(QStringLiteral("NINGUEM"), QStringLiteral("x")), DbError);
    EXPECT_THROW(plant.admin().setRolePassword(QStringLiteral("NENHUM"), QStringLiteral("x")), DbError);
    EXPECT_THROW(plant.admin().grantRole(QStringLiteral("NENHUM"), dbtest::kUser), DbError);
}

namespace {

// 0 when the login and the role's password are accepted, else the server's error code.
int loginOutcome(const dbtest::PlantDb &plant, const QString &password, const QString &rolePassword)
{
    auto conn = plant.connection();
    conn->setPassword(password);
    conn->setAfterConnect([rolePassword](db::Connection &c) {
        db::Query q(&c);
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

QByteArray storedHash(dbtest::PlantDb &plant, const char *table, const QString &name, int *iterations)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT HASH, ITERATIONS FROM %1 WHERE NAME = ?1").arg(QLatin1String(table)).toUtf8();
    sqlite3_prepare_v2(plant.admin().handle(), sql.constData(), -1, &st, nullptr);
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    QByteArray hash;
    if (sqlite3_step(st) == SQLITE_ROW) {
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
    using dbtest::kPassword;
    using dbtest::kRolePassword;
    dbtest::PlantDb plant;
    // What earlier versions stored: PBKDF2-HMAC-SHA256 with 60,000 rounds.
    const QByteArray salt = QByteArrayLiteral("0123456789abcdef");
    const std::vector<std::tuple<const char *, QString, QString>> rows = {
        {catalog::kUsers, dbtest::kUser, kPassword}, {catalog::kRoles, dbtest::kRole, kRolePassword}};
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
    const std::vector<Attempt> beforeChange = {
        {kPassword, kRolePassword, 0},
        {newPassword, kRolePassword, db::ora::InvalidLogon},
        {kPassword, newRolePassword, db::ora::MissingOrInvalidRolePassword},
    };
    for (const Attempt &a : beforeChange)
        EXPECT_EQ(loginOutcome(plant, a.password, a.rolePassword), a.expected) << a.password.toStdString();

    plant.admin().setPassword(dbtest::kUser, newPassword);
    plant.admin().setRolePassword(dbtest::kRole, newRolePassword);
    for (const auto &[table, name, password] : rows) {
        int iterations = -1;
        const QByteArray hash = storedHash(plant, table, name, &iterations);
        // libsodium's encoded string with its interactive limits (64 MiB, 2 passes).
        EXPECT_TRUE(hash.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << table << ": " << hash.toStdString();
        EXPECT_EQ(iterations, 0) << table;
    }
    const std::vector<Attempt> afterChange = {
        {newPassword, newRolePassword, 0},
        {kPassword, newRolePassword, db::ora::InvalidLogon},
        {newPassword, kRolePassword, db::ora::MissingOrInvalidRolePassword},
    };
    for (const Attempt &a : afterChange)
        EXPECT_EQ(loginOutcome(plant, a.password, a.rolePassword), a.expected) << a.password.toStdString();
}
