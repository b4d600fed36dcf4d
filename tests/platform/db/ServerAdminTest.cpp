// ServerAdmin: a plant database file with its catalog, logins, role and
// routines, reachable through the driver.
#include "PlantDbFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using db::DbError;
using db::sqlite::ServerAdmin;

TEST(ServerAdmin, CreateRefusesAnExistingFile)
{
    // The constructor has already created the file, so a second create on that path has to throw
    // and not replace it.
    dbtest::PlantDb plant;
    EXPECT_THROW(ServerAdmin::create(plant.path()), DbError);
}

TEST(ServerAdmin, StoredTableNameIsUpperCaseSchemaDotTable)
{
    EXPECT_EQ(ServerAdmin::storedTableName(QStringLiteral("zarko_pec"), QStringLiteral("Lote_Abate")),
              QStringLiteral("ZARKO_PEC.LOTE_ABATE"));
}

TEST(ServerAdmin, ReopensAnExistingPlantDatabase)
{
    dbtest::PlantDb plant;
    // A second admin on the file while the fixture's own still exists; it finds the tables because
    // the constructor committed.
    ServerAdmin again(plant.path());
    again.exec(QStringLiteral("UPDATE \"ZARKO_MAT.CAMARA\" SET DESCRICAO = ?1 WHERE ID_CAMARA = ?2"),
               {QStringLiteral("Nova"), 100});
    sqlite3_stmt *st = nullptr;
    // Read through the raw SQLite handle, so the stored name is needed in quotes and no role comes
    // into play.
    sqlite3_prepare_v2(again.handle(), "SELECT DESCRICAO FROM \"ZARKO_MAT.CAMARA\" WHERE ID_CAMARA = 100", -1, &st,
                       nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "Nova");
    // Only after the comparison, since finalizing frees the text returned by sqlite3_column_text.
    sqlite3_finalize(st);
}

TEST(ServerAdmin, DatesAreStoredAsCanonicalText)
{
    dbtest::PlantDb plant;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(plant.admin().handle(),
                       "SELECT DATA_ABATE, typeof(DATA_ABATE) FROM \"ZARKO_PEC.HISTORICO_ABERTURA_CAMARA\""
                       " WHERE ID_HISTORICO_ABERTURA_CAMARA = 700",
                       -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), "2024-03-05 00:00:00");
    // SQLite gives a DATE column numeric affinity, so the type is checked as well as the
    // characters.
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)), "text");
    sqlite3_finalize(st);
    // Milliseconds are cut off, not rounded: 5.678 seconds stays 05.
    EXPECT_EQ(db::sqlite::canonicalDateText(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678))),
              QStringLiteral("2024-01-02 03:04:05"));
}

TEST(ServerAdmin, PasswordsAreStoredOnlyAsSaltedHashes)
{
    dbtest::PlantDb plant;
    QFile f(plant.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the whole file, so a password left in plain UTF-8 in any table
    // would be found.
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains(dbtest::kPassword.toUtf8()));
    EXPECT_FALSE(bytes.contains(dbtest::kRolePassword.toUtf8()));
}

TEST(ServerAdmin, DriverConnectsAndSelects)
{
    dbtest::PlantDb plant;
    auto conn = plant.connectionWithRole();
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT DESCRICAO FROM ZARKO_MAT.CAMARA WHERE ID_CAMARA = 101"));
    q.open();
    ASSERT_FALSE(q.eof());
    // The field is found although its name is asked for in lower case.
    EXPECT_EQ(q.fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("Câmara 3"));
}

TEST(ServerAdmin, ChangedPasswordsTakeEffect)
{
    dbtest::PlantDb plant;
    // connection() still fills in the old password, so the first open must fail.
    plant.admin().setPassword(dbtest::kUser, QStringLiteral("nova"));
    auto conn = plant.connection();
    try {
        conn->open();
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "old password accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), db::ora::InvalidLogon);
    }
    // The same object is tried again: a refused login must not spoil the connection.
    conn->setPassword(QStringLiteral("nova"));
    EXPECT_NO_THROW(conn->open());
    // Unknown names have to throw, so a mistyped user or role cannot pass for a change that was
    // made.
    EXPECT_THROW(plant.admin().setPassword(QStringLiteral("NINGUEM"), QStringLiteral("x")), DbError);
    EXPECT_THROW(plant.admin().setRolePassword(QStringLiteral("NENHUM"), QStringLiteral("x")), DbError);
    EXPECT_THROW(plant.admin().grantRole(QStringLiteral("NENHUM"), dbtest::kUser), DbError);
}
