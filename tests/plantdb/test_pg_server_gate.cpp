// The plant database on the PostgreSQL server enforces the role and the
// read-only access itself: a login talking to the server directly (no driver
// in between) tries every way around the role and every kind of write, and
// each is refused with the plant server's error.
#include "fixtures/PgCluster.h"
#include "plantdb/PgPlant.h"
#include "plantdb/Schema.h"
#include "plantdb/Secrets.h"
#include "plantdb/ServerObjects.h"
#include "platform/db/postgres/PgAdmin.h"
#include "platform/db/postgres/PgRoleProof.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using db::postgres::PgAdmin;
using db::postgres::StatementKind;

class PgServerGate : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new fixtures::PgScratchDatabase(QStringLiteral("gate"));
        PgAdmin admin(s_db->target());
        plantdb::createPgSchema(admin);
        plantdb::installPgServerObjects(admin, s_rolePassword);
        plantdb::addPgPlantUser(admin, QStringLiteral("GATE_OPERADOR"), s_password);
        // A login the role was never granted to.
        admin.addUser(QStringLiteral("GATE_STRANGER"), s_password);
        admin.exec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO \"GATE_STRANGER\"").arg(s_db->name()));
        plantdb::insertPgRow(admin, *plantdb::findTable(QStringLiteral("ZARKO_FIS"), QStringLiteral("EMPRESA")),
                             {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CIDADE")},
                             {1, QStringLiteral("Campo Grande")});
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    static db::postgres::ConnPtr login(const QString &user = QStringLiteral("GATE_OPERADOR"))
    {
        return db::postgres::connectTo(s_db->target(), user, s_password);
    }

    // The ORA code a statement fails with; nullopt when it succeeds.
    static std::optional<int> failure(PGconn *c, const QString &sql, const std::vector<QVariant> &values = {},
                                      StatementKind kind = StatementKind::Read)
    {
        try {
            db::postgres::run(c, sql, values, kind);
        } catch (const db::DbError &e) {
            EXPECT_FALSE(e.message().contains(s_rolePassword)) << e.message().toStdString();
            return e.code();
        }
        return std::nullopt;
    }

    // The server's challenge for `role` in this session.
    static QString challenge(PGconn *c, const QString &role = QStringLiteral("ZARKO_USER"))
    {
        auto r = db::postgres::run(c, QStringLiteral("SELECT sys_catalog.role_challenge($1)"), {role}, StatementKind::Read);
        return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    }

    // SET ROLE ... IDENTIFIED BY as the driver does it: challenge, then proof.
    static std::optional<int> enable(PGconn *c, const QString &role, const QString &password)
    {
        QString proof;
        try {
            proof = db::postgres::roleProof(challenge(c, role), password);
        } catch (const db::DbError &e) {
            return e.code();
        }
        return failure(c, kEnable, {role, proof});
    }

    static int companies(PGconn *c)
    {
        return PQntuples(db::postgres::run(c, kRead, {}, StatementKind::Read).get());
    }

    static inline const QString kRead = QStringLiteral("SELECT \"CODIGO_EMPRESA\" FROM \"ZARKO_FIS\".\"EMPRESA\"");
    static inline const QString kEnable = QStringLiteral("SELECT sys_catalog.set_role($1, $2)");
    static inline fixtures::PgScratchDatabase *s_db = nullptr;
    static inline const QString s_password = plantdb::generatePassword();
    static inline const QString s_rolePassword = plantdb::generatePassword();
};

TEST_F(PgServerGate, TheRoleWithItsPasswordOpensTheTablesForThatSessionOnly)
{
    auto c = login();
    EXPECT_EQ(failure(c.get(), kRead), 942);
    EXPECT_EQ(enable(c.get(), QStringLiteral("ZARKO_USER"), s_rolePassword), std::nullopt);
    EXPECT_EQ(companies(c.get()), 1);
    // Another session of the same login starts without it.
    auto other = login();
    EXPECT_EQ(failure(other.get(), kRead), 942);
    // SET ROLE NONE closes them again.
    EXPECT_EQ(failure(c.get(), kEnable, {QVariant(), QVariant()}), std::nullopt);
    EXPECT_EQ(failure(c.get(), kRead), 942);
}

TEST_F(PgServerGate, WaysAroundTheRoleAreRefused)
{
    struct Attempt {
        const char *what;
        QString sql;
        std::vector<QVariant> values;
        bool harmless = false;  // runs, and changes nothing the gate looks at
    };
    const std::vector<Attempt> attempts = {
        {"a plain SET ROLE", QStringLiteral("SET ROLE \"ZARKO_USER\""), {}},
        {"a plain SET ROLE, lower case", QStringLiteral("SET ROLE zarko_user"), {}},
        {"a session variable set by hand", QStringLiteral("SELECT set_config('sys_catalog.role', 'ZARKO_USER', false)"), {}, true},
        {"SET of a made-up setting", QStringLiteral("SET zarko.role_enabled = 'ZARKO_USER'"), {}, true},
        {"the check routine with a wrong password", kEnable, {QStringLiteral("ZARKO_USER"), QStringLiteral("wrong_password_1")}},
        {"the check routine without a password", kEnable, {QStringLiteral("ZARKO_USER"), QVariant()}},
        {"the check routine with the verifier as proof", QStringLiteral("SELECT sys_catalog.set_role('ZARKO_USER', (SELECT verifier FROM sys_catalog.roles))"), {}},
        {"the check routine with a proof of zeros", kEnable, {QStringLiteral("ZARKO_USER"), QString(64, QLatin1Char('0'))}},
        {"forging the session's record", QStringLiteral("INSERT INTO sys_catalog.enabled_roles VALUES (pg_backend_pid(), now(), 'ZARKO_USER')"), {}},
        {"the gate routine called directly", QStringLiteral("SELECT sys_catalog.require_role('ZARKO_USER')"), {}},
        {"the rows read without the view", QStringLiteral("SELECT * FROM sys_data.\"ZARKO_FIS.EMPRESA\""), {}},
        {"a block that enables the role", QStringLiteral("DO $$ BEGIN PERFORM sys_catalog.set_role('ZARKO_USER', 'wrong_password_1'); END $$"), {}},
    };
    auto c = login();
    for (const Attempt &a : attempts) {
        SCOPED_TRACE(a.what);
        EXPECT_EQ(failure(c.get(), a.sql, a.values) == std::nullopt, a.harmless);
        EXPECT_EQ(failure(c.get(), kRead), 942);
    }
    // A value of a row never shows before the gate: a failing cast on a column reads nothing.
    EXPECT_EQ(failure(c.get(), QStringLiteral("SELECT 1 FROM \"ZARKO_FIS\".\"EMPRESA\" WHERE CAST(\"CIDADE\" AS integer) = 1")),
              942);
}

// What a statement log keeps of enabling the role (the challenge and the
// proof) neither holds the password nor enables the role a second time.
TEST_F(PgServerGate, ALoggedProofIsGoodForItsOwnChallengeOnly)
{
    auto c = login();
    const QString first = challenge(c.get());
    const QString proof = db::postgres::roleProof(first, s_rolePassword);
    ASSERT_EQ(proof.size(), 64);
    EXPECT_FALSE(first.contains(s_rolePassword));
    EXPECT_FALSE(proof.contains(s_rolePassword));
    EXPECT_EQ(failure(c.get(), kEnable, {QStringLiteral("ZARKO_USER"), proof}), std::nullopt);
    EXPECT_EQ(companies(c.get()), 1);
    // Replayed in the same session: the challenge was used up (a refused
    // SET ROLE changes nothing, so the role stays enabled here).
    EXPECT_EQ(failure(c.get(), kEnable, {QStringLiteral("ZARKO_USER"), proof}), 1979);
    // Replayed in another session, after that one asked for its own challenge.
    auto other = login();
    const QString second = challenge(other.get());
    EXPECT_NE(second, first);
    EXPECT_EQ(failure(other.get(), kEnable, {QStringLiteral("ZARKO_USER"), proof}), 1979);
    // A proof made for another session's challenge does not answer this one.
    const QString third = challenge(c.get());
    EXPECT_EQ(failure(other.get(), kEnable, {QStringLiteral("ZARKO_USER"), db::postgres::roleProof(third, s_rolePassword)}),
              1979);
    EXPECT_EQ(failure(other.get(), kRead), 942);
    // The stored verifier is no password either: as a password it proves nothing.
    PgAdmin admin(s_db->target());
    const QString verifier = admin.select(QStringLiteral("SELECT verifier FROM sys_catalog.roles"))[0][0].toString();
    EXPECT_FALSE(verifier.contains(s_rolePassword));
    EXPECT_EQ(enable(other.get(), QStringLiteral("ZARKO_USER"), verifier), 1979);
}

TEST_F(PgServerGate, RoleRefusalsCarryThePlantServerCodes)
{
    auto c = login();
    EXPECT_EQ(enable(c.get(), QStringLiteral("ZARKO_USER"), QStringLiteral("wrong_password_1")), 1979);
    EXPECT_EQ(failure(c.get(), kEnable, {QStringLiteral("ZARKO_USER"), QStringLiteral("wrong_password_1")}), 1979);
    EXPECT_EQ(enable(c.get(), QStringLiteral("NO_SUCH_ROLE"), s_rolePassword), 1924);
    EXPECT_EQ(failure(c.get(), kEnable, {QStringLiteral("NO_SUCH_ROLE"), s_rolePassword}), 1924);
    auto stranger = login(QStringLiteral("GATE_STRANGER"));
    EXPECT_EQ(enable(stranger.get(), QStringLiteral("ZARKO_USER"), s_rolePassword), 1924);
    EXPECT_EQ(failure(stranger.get(), kRead), 942);
}

TEST_F(PgServerGate, LoginsCannotWriteEvenWithTheRole)
{
    auto c = login();
    ASSERT_EQ(enable(c.get(), QStringLiteral("ZARKO_USER"), s_rolePassword), std::nullopt);
    const std::vector<QString> writes = {
        QStringLiteral("INSERT INTO \"ZARKO_FIS\".\"EMPRESA\" (\"CODIGO_EMPRESA\") VALUES (2)"),
        QStringLiteral("UPDATE \"ZARKO_FIS\".\"EMPRESA\" SET \"CIDADE\" = 'x'"),
        QStringLiteral("DELETE FROM \"ZARKO_FIS\".\"EMPRESA\""),
        QStringLiteral("DO $$ BEGIN INSERT INTO \"ZARKO_FIS\".\"EMPRESA\" (\"CODIGO_EMPRESA\") VALUES (3); END $$"),
        QStringLiteral("INSERT INTO sys_data.\"ZARKO_FIS.EMPRESA\" (\"CODIGO_EMPRESA\") VALUES (4)"),
        QStringLiteral("CREATE TABLE \"ZARKO_FIS\".\"X\" (a int)"),
        QStringLiteral("CREATE TEMP TABLE x (a int)"),
        QStringLiteral("DROP VIEW \"ZARKO_FIS\".\"EMPRESA\""),
        QStringLiteral("UPDATE sys_catalog.roles SET verifier = 'x'"),
        QStringLiteral("DELETE FROM sys_catalog.role_challenges"),
    };
    for (const QString &w : writes) {
        SCOPED_TRACE(w.toStdString());
        EXPECT_EQ(failure(c.get(), w, {}, StatementKind::Write), 1031);
    }
    EXPECT_EQ(companies(c.get()), 1);
}

TEST_F(PgServerGate, PackageRoutinesKeepTheCompanyAndAnswerThePermission)
{
    {
        PgAdmin admin(s_db->target());
        plantdb::grantPgCompany(admin, QStringLiteral("GATE_OPERADOR"), 1);
    }
    auto c = login();
    auto value = [&](const QString &sql) {
        auto r = db::postgres::run(c.get(), sql, {}, StatementKind::Read);
        return PQgetisnull(r.get(), 0, 0) ? QString() : QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    };
    EXPECT_EQ(value(QStringLiteral("SELECT \"ZARKO\".\"PKG_ZARKO.GET_EMPRESA\"()")), QString());
    db::postgres::run(c.get(), QStringLiteral("SELECT \"ZARKO\".\"PKG_ZARKO.SET_EMPRESA\"($1)"), {2.5});
    EXPECT_EQ(value(QStringLiteral("SELECT \"ZARKO\".\"PKG_ZARKO.GET_EMPRESA\"()")), QStringLiteral("2.5"));
    EXPECT_EQ(value(QStringLiteral("SELECT \"ZARKO\".\"PERMISSAO_EMPRESA\"(1)")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT \"ZARKO\".\"PERMISSAO_EMPRESA\"(2)")), QStringLiteral("0"));
    db::postgres::run(c.get(), QStringLiteral("SELECT \"ZARKO\".\"SET_NLS_PARAMETERS\"()"));
    EXPECT_EQ(value(QStringLiteral("SELECT current_setting('zarko.nls_date_format')")), QStringLiteral("DD/MM/YYYY"));
}

TEST_F(PgServerGate, LoginErrorsAreThoseOfThePlantServer)
{
    try {
        db::postgres::connectTo(s_db->target(), QStringLiteral("GATE_OPERADOR"), QStringLiteral("wrong_password_1"));
        FAIL() << "a wrong password logged in";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.code(), 1017);
        EXPECT_FALSE(e.message().contains(QStringLiteral("wrong_password_1")));
    }
    try {
        db::postgres::connectTo(db::postgres::withDatabase(s_db->target(), QStringLiteral("no_such_db")),
                                QStringLiteral("GATE_OPERADOR"), s_password);
        FAIL() << "a missing database answered";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.code(), 12154);
    }
}

}  // namespace
