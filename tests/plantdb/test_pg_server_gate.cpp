// The plant database on the PostgreSQL server enforces the role and the
// read-only access itself: a login talking to the server directly (no driver
// in between) tries every way around the role and every kind of write, and
// each is refused with the plant server's error.
#include "fixtures/PgCluster.h"
#include "plantdb/PgPlant.h"
#include "plantdb/Schema.h"
#include "plantdb/Secrets.h"
#include "plantdb/ServerObjects.h"
#include "platform/db/postgres/PgRoleProof.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgLogins.h"
#include "platform/dbadmin/postgres/PgRoleGate.h"
#include "platform/dbadmin/postgres/RoleVerifier.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using db::postgres::PgAdmin;
using db::postgres::PgLogins;
using db::postgres::PgRoleGate;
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
        PgLogins(admin).addUser(QStringLiteral("GATE_STRANGER"), s_password);
        PgLogins(admin).allowLogin(QStringLiteral("GATE_STRANGER"));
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
        {"a forged mark of the enabled role", QStringLiteral("SET zarko.role_enabled = 'ZARKO_USER$%1'").arg(QString(64, QLatin1Char('a'))), {}, true},
        {"the marking routine called directly", QStringLiteral("SELECT sys_catalog.own_mark('enabled$ZARKO_USER')"), {}},
        {"the mark for any session", QStringLiteral("SELECT sys_catalog.session_mark(session_user, pg_backend_pid(), now(), 'enabled$ZARKO_USER')"), {}},
        {"the role's verifier", QStringLiteral("SELECT sys_catalog.granted_verifier('ZARKO_USER')"), {}},
        {"the refusal routine", QStringLiteral("SELECT sys_catalog.refuse_role('ZARKO_USER', NULL)"), {}},
        {"the transaction number", QStringLiteral("SELECT sys_catalog.local_transaction()"), {}},
        {"the backend's start", QStringLiteral("SELECT sys_catalog.backend_start()"), {}},
        {"the database's key read", QStringLiteral("SELECT key FROM sys_catalog.gate_key"), {}},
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
    // A value of a row never shows before the gate: a failing cast on a column
    // reads nothing, also with parallel plans forced and made free (a login may
    // set these), where workers would scan while the gate is asked elsewhere.
    const QString cast = QStringLiteral("SELECT 1 FROM \"ZARKO_FIS\".\"EMPRESA\" WHERE CAST(\"CIDADE\" AS integer) = 1");
    EXPECT_EQ(failure(c.get(), cast), 942);
    for (const char *setting : {"SET force_parallel_mode = on", "SET parallel_setup_cost = 0", "SET parallel_tuple_cost = 0",
                                "SET min_parallel_table_scan_size = 0"})
        EXPECT_EQ(failure(c.get(), QString::fromLatin1(setting)), std::nullopt) << setting;
    EXPECT_EQ(failure(c.get(), cast), 942);
    EXPECT_EQ(failure(c.get(), QStringLiteral("SELECT count(*) FROM \"ZARKO_FIS\".\"EMPRESA\" WHERE CAST(\"CIDADE\" AS integer) = 1")),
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

// The enabled role is state of the session: it needs no write (a read-only
// transaction, a hot standby) and waits on no other session.
TEST_F(PgServerGate, EnablingWritesNothingAndWaitsOnNoOne)
{
    // A session that asked for a challenge and disabled its role inside a
    // transaction it leaves open holds nothing another session needs.
    auto holder = login();
    challenge(holder.get());
    db::postgres::run(holder.get(), QStringLiteral("BEGIN"));
    db::postgres::run(holder.get(), QStringLiteral("SELECT sys_catalog.set_role(NULL, NULL)"));
    challenge(holder.get());

    auto c = login();
    db::postgres::run(c.get(), QStringLiteral("SET lock_timeout = '2s'"));
    db::postgres::run(c.get(), QStringLiteral("BEGIN READ ONLY"));
    EXPECT_EQ(enable(c.get(), QStringLiteral("ZARKO_USER"), s_rolePassword), std::nullopt);
    EXPECT_EQ(companies(c.get()), 1);
    db::postgres::run(c.get(), QStringLiteral("COMMIT"));
    EXPECT_EQ(companies(c.get()), 1);
    db::postgres::run(holder.get(), QStringLiteral("ROLLBACK"));
}

// What a pooler sends between two clients of one server session, and the
// module's own SET ROLE to nothing, end the role: the next client starts without it.
TEST_F(PgServerGate, TheRoleEndsWithAPoolersResetAndWithSetRoleNone)
{
    auto c = login();
    for (const char *reset : {"DISCARD ALL", "RESET ALL", "SELECT sys_catalog.set_role(NULL, NULL)"}) {
        SCOPED_TRACE(reset);
        ASSERT_EQ(enable(c.get(), QStringLiteral("ZARKO_USER"), s_rolePassword), std::nullopt);
        EXPECT_EQ(companies(c.get()), 1);
        db::postgres::run(c.get(), QString::fromLatin1(reset));
        EXPECT_EQ(failure(c.get(), kRead), 942);
    }
}

// The mark of an enabled role is good for its own server session only: not
// copied into another session, nor made for another backend start.
TEST_F(PgServerGate, TheEnabledRolesMarkIsGoodForItsOwnSessionOnly)
{
    auto a = login();
    ASSERT_EQ(enable(a.get(), QStringLiteral("ZARKO_USER"), s_rolePassword), std::nullopt);
    const auto text = [](PGconn *c, const QString &sql) {
        auto r = db::postgres::run(c, sql);
        return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    };
    const QString mark = text(a.get(), QStringLiteral("SELECT current_setting('zarko.role_enabled')"));
    ASSERT_TRUE(mark.startsWith(QLatin1String("ZARKO_USER$")));

    auto b = login();
    db::postgres::run(b.get(), QStringLiteral("SELECT set_config('zarko.role_enabled', $1, false)"), {mark});
    EXPECT_EQ(failure(b.get(), kRead), 942) << "a mark copied from another session";

    // Marks made with the key for b's pid: with another start time (a new
    // backend that got the pid of an ended one) it fails, with b's own it opens.
    const QString pid = text(b.get(), QStringLiteral("SELECT pg_backend_pid()::text"));
    PgAdmin admin(s_db->target());
    const auto markFor = [&](const QString &startShift) {
        return QStringLiteral("ZARKO_USER$")
            + admin.select(QStringLiteral("SELECT sys_catalog.session_mark($1, $2::integer,"
                                          " (SELECT backend_start FROM pg_stat_activity WHERE pid = $2::integer) + $3::interval,"
                                          " 'enabled$ZARKO_USER')"),
                           {QStringLiteral("GATE_OPERADOR"), pid, startShift})[0][0]
                  .toString();
    };
    db::postgres::run(b.get(), QStringLiteral("SELECT set_config('zarko.role_enabled', $1, false)"),
                      {markFor(QStringLiteral("-1 second"))});
    EXPECT_EQ(failure(b.get(), kRead), 942) << "a mark for an earlier backend with the same pid";
    db::postgres::run(b.get(), QStringLiteral("SELECT set_config('zarko.role_enabled', $1, false)"),
                      {markFor(QStringLiteral("0 seconds"))});
    EXPECT_EQ(companies(b.get()), 1) << "the check control: the session's own mark opens";
}

// A refused proof uses its challenge up (even when its transaction is rolled
// back), is written to the server's log without a secret, and is slowed.
TEST_F(PgServerGate, ARefusedProofUsesItsChallengeUpAndIsLoggedAndSlowed)
{
    QFile log(QUrlQuery(QUrl(fixtures::pgClusterTarget())).queryItemValue(QStringLiteral("host"))
              + QStringLiteral("/server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    log.seek(log.size());
    const QString wrong = QString(64, QLatin1Char('1'));
    auto c = login();
    const QString role = QStringLiteral("ZARKO_USER");

    QString first = challenge(c.get());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(failure(c.get(), kEnable, {role, wrong}), 1979);
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_EQ(failure(c.get(), kEnable, {role, db::postgres::roleProof(first, s_rolePassword)}), 1979)
        << "a refused proof left its challenge open";

    first = challenge(c.get());
    db::postgres::run(c.get(), QStringLiteral("BEGIN"));
    EXPECT_EQ(failure(c.get(), kEnable, {role, wrong}), 1979);
    db::postgres::run(c.get(), QStringLiteral("ROLLBACK"));
    EXPECT_EQ(failure(c.get(), kEnable, {role, db::postgres::roleProof(first, s_rolePassword)}), 1979)
        << "rolling the refusal back opened its challenge again";

    // A challenge is good in its own transaction and the next only.
    first = challenge(c.get());
    db::postgres::run(c.get(), QStringLiteral("SELECT 1"));
    EXPECT_EQ(failure(c.get(), kEnable, {role, db::postgres::roleProof(first, s_rolePassword)}), 1979);
    EXPECT_EQ(failure(c.get(), kRead), 942);

    const QString written = QString::fromUtf8(log.readAll());
    EXPECT_GE(written.count(QLatin1String("role gate: refused SET ROLE \"ZARKO_USER\" for login \"GATE_OPERADOR\"")), 4)
        << written.toStdString();
    EXPECT_FALSE(written.contains(s_rolePassword));
}

TEST(PgRoleProof, AChallengeWithAKeyCostOutsideTheVerifiersIsRefusedBeforeAnyWork)
{
    const QString salt(32, QLatin1Char('a'));
    const QString verifier = db::postgres::roleVerifier(QStringLiteral("role_password_1"));
    const QStringList parts = verifier.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 5);
    const qulonglong ops = parts[1].toULongLong(), mem = parts[2].toULongLong();
    // The verifier's own cost answers.
    EXPECT_EQ(db::postgres::roleProof(QStringLiteral("%1$%2$%3$nonce").arg(ops).arg(mem).arg(salt),
                                      QStringLiteral("role_password_1")).size(), 64);
    for (const auto &[o, m] : std::vector<std::pair<qulonglong, qulonglong>>{
             {ops - 1, mem}, {ops, mem / 2}, {1, 8192}, {ops * 100, mem}, {ops, mem * 100}}) {
        SCOPED_TRACE(QStringLiteral("ops %1 mem %2").arg(o).arg(m).toStdString());
        try {
            db::postgres::roleProof(QStringLiteral("%1$%2$%3$nonce").arg(o).arg(m).arg(salt), QStringLiteral("role_password_1"));
            ADD_FAILURE() << "a proof was made";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.code(), 1979);
        }
    }
}

// The plant keeps its statistics as PostgreSQL keeps any table's, so a
// login's EXPLAIN reflects the values; after harden-estimates the planner's
// estimates for a plant view are the same for any constant (only whole-table
// counts show), and they stay so after a later ANALYZE.
TEST_F(PgServerGate, HardenedEstimatesTellNothingOfTheValues)
{
    fixtures::PgScratchDatabase scratch(QStringLiteral("harden"));
    PgAdmin admin(scratch.target());
    plantdb::createPgSchema(admin);
    plantdb::installPgServerObjects(admin, s_rolePassword);
    plantdb::addPgPlantUser(admin, QStringLiteral("GATE_OPERADOR"), s_password);
    admin.exec(QStringLiteral(
        "INSERT INTO sys_data.\"ZARKO_PEC.DESTINO_ABATE\" (\"ID_DESTINO_ABATE\", \"SIGLA\", \"DESCRICAO\", \"MERCADO_INTERNO\")"
        " SELECT g, CASE WHEN g % 10 = 0 THEN 'EXPO' ELSE 'CAMA' END, 'Destino ' || g, g % 2 FROM generate_series(1, 500) g"));
    plantdb::analyzePg(admin);
    auto c = db::postgres::connectTo(scratch.target(), QStringLiteral("GATE_OPERADOR"), s_password);
    const auto estimates = [&](const QString &where) {
        auto r = db::postgres::run(
            c.get(), QStringLiteral("EXPLAIN (FORMAT JSON) SELECT * FROM \"ZARKO_PEC\".\"DESTINO_ABATE\" WHERE ") + where);
        QStringList rows;
        for (const QString &line : QString::fromUtf8(PQgetvalue(r.get(), 0, 0)).split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("\"Plan Rows\"")))
                rows << line.trimmed();
        return rows.join(QLatin1Char(' '));
    };
    const std::vector<std::vector<QString>> groups = {
        {"\"SIGLA\" = 'CAMA'", "\"SIGLA\" = 'EXPO'", "\"SIGLA\" = 'ZZZZ'"},
        {"\"SIGLA\" ~ '^C'", "\"SIGLA\" ~ '^E'", "\"SIGLA\" ~ '^Q'"},
        {"\"ID_DESTINO_ABATE\" < 5", "\"ID_DESTINO_ABATE\" < 450", "\"ID_DESTINO_ABATE\" < 100000"},
        {"\"DESCRICAO\" >= 'Destino 4'", "\"DESCRICAO\" >= 'A'", "\"DESCRICAO\" >= 'Z'"},
    };
    // With the statistics PostgreSQL keeps, the most common value shows.
    EXPECT_NE(estimates(groups[0][0]), estimates(groups[0][1]));

    plantdb::hardenPgEstimates(admin);
    plantdb::analyzePg(admin);
    for (const auto &group : groups) {
        const QString first = estimates(group[0]);
        ASSERT_FALSE(first.isEmpty());
        for (const QString &where : group)
            EXPECT_EQ(estimates(where), first) << where.toStdString();
    }
    c.reset();
}

// Two password roles: enabling one opens its own views only, never the other's.
TEST_F(PgServerGate, EachRoleOpensOnlyItsOwnViews)
{
    const QString otherPassword = plantdb::generatePassword();
    {
        PgAdmin admin(s_db->target());
        admin.exec(QStringLiteral("CREATE TABLE sys_data.\"GATE_OUTRO.AVISO\" (\"TEXTO\" varchar(20))"));
        admin.exec(QStringLiteral("INSERT INTO sys_data.\"GATE_OUTRO.AVISO\" VALUES ('reservado')"));
        PgRoleGate(admin).createRole(QStringLiteral("GATE_OUTRO_PAPEL"), otherPassword);
        PgRoleGate(admin).createGatedView(QStringLiteral("GATE_OUTRO"), QStringLiteral("AVISO"),
                                          QStringLiteral("GATE_OUTRO_PAPEL"));
        PgRoleGate(admin).grantRole(QStringLiteral("GATE_OUTRO_PAPEL"), QStringLiteral("GATE_OPERADOR"));
    }
    const QString readOther = QStringLiteral("SELECT \"TEXTO\" FROM \"GATE_OUTRO\".\"AVISO\"");
    auto c = login();
    ASSERT_EQ(enable(c.get(), QStringLiteral("ZARKO_USER"), s_rolePassword), std::nullopt);
    EXPECT_EQ(companies(c.get()), 1);
    EXPECT_EQ(failure(c.get(), readOther), 942) << "the plant's role opened another role's view";
    ASSERT_EQ(enable(c.get(), QStringLiteral("GATE_OUTRO_PAPEL"), otherPassword), std::nullopt);
    EXPECT_EQ(failure(c.get(), readOther), std::nullopt);
    EXPECT_EQ(failure(c.get(), kRead), 942) << "another role opened the plant's views";
    // The other role's password does not answer for the plant's role.
    EXPECT_EQ(enable(c.get(), QStringLiteral("ZARKO_USER"), otherPassword), 1979);
    EXPECT_EQ(failure(c.get(), kRead), 942);
}

// A wrong proof costs its pause whatever the caller does: a statement timeout
// shorter than the pause, savepoints around each try, or the challenge set
// back by hand. No answer comes before the pause, not even for the right
// proof, and a challenge answers once.
TEST_F(PgServerGate, AWrongProofCostsItsPauseWhateverTheStatementTimeout)
{
    auto c = login();
    const QString role = QStringLiteral("ZARKO_USER");
    const QString wrong = QString(64, QLatin1Char('1'));
    db::postgres::run(c.get(), QStringLiteral("BEGIN"));
    const QString first = challenge(c.get());
    const QString saved = QString::fromUtf8(PQgetvalue(
        db::postgres::run(c.get(), QStringLiteral("SELECT current_setting('zarko.role_challenge')")).get(), 0, 0));
    db::postgres::run(c.get(), QStringLiteral("SET LOCAL statement_timeout = '15ms'"));
    QElapsedTimer clock;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        db::postgres::run(c.get(), QStringLiteral("SAVEPOINT s"));
        // Cancelled by the timeout (01013) before any answer.
        EXPECT_EQ(failure(c.get(), kEnable, {role, wrong}), 1013);
        db::postgres::run(c.get(), QStringLiteral("ROLLBACK TO s"));
        db::postgres::run(c.get(), QStringLiteral("SELECT set_config('zarko.role_challenge', $1, false)"), {saved});
    }
    db::postgres::run(c.get(), QStringLiteral("SET LOCAL statement_timeout = 0"));
    // One try waits for its answer, and is rolled back with its savepoint.
    db::postgres::run(c.get(), QStringLiteral("SAVEPOINT s"));
    clock.restart();
    EXPECT_EQ(failure(c.get(), kEnable, {role, wrong}), 1979);
    EXPECT_GE(clock.elapsed(), 450);
    db::postgres::run(c.get(), QStringLiteral("ROLLBACK TO s"));
    db::postgres::run(c.get(), QStringLiteral("SELECT set_config('zarko.role_challenge', $1, false)"), {saved});
    // The right proof for the same challenge: the try used it up.
    EXPECT_EQ(failure(c.get(), kEnable, {role, db::postgres::roleProof(first, s_rolePassword)}), 1979);
    db::postgres::run(c.get(), QStringLiteral("ROLLBACK"));
    EXPECT_EQ(failure(c.get(), kRead), 942);

    // The right proof on a fresh challenge is cancelled by the same timeout:
    // the timing of an answer tells nothing before the pause.
    const QString fresh = challenge(c.get());
    db::postgres::run(c.get(), QStringLiteral("SET statement_timeout = '15ms'"));
    EXPECT_EQ(failure(c.get(), kEnable, {role, db::postgres::roleProof(fresh, s_rolePassword)}), 1013);
    db::postgres::run(c.get(), QStringLiteral("SET statement_timeout = 0"));
    EXPECT_EQ(failure(c.get(), kRead), 942);
    // Without a timeout it answers, after the pause.
    clock.restart();
    EXPECT_EQ(enable(c.get(), role, s_rolePassword), std::nullopt);
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_EQ(companies(c.get()), 1);
}

// Guards against online guessing of the role's password sped up by opening
// more sessions of one login (thirty sessions answered 58 wrong proofs a
// second): the login's proofs are answered one at a time, each holding the
// login's turn a quarter of a second, so eight sessions' proofs sent at once
// take two seconds at least; a proof cancelled by its statement timeout
// gives its turn back (the eight would otherwise wait on it), and a right
// proof among them is still answered.
TEST_F(PgServerGate, ALoginsProofsAreAnsweredOneAtATimeAcrossItsSessions)
{
    const QString role = QStringLiteral("ZARKO_USER");
    const QString wrong = QString(64, QLatin1Char('1'));
    {
        auto cancelled = login();
        challenge(cancelled.get());
        db::postgres::run(cancelled.get(), QStringLiteral("SET statement_timeout = '15ms'"));
        EXPECT_EQ(failure(cancelled.get(), kEnable, {role, wrong}), 1013);
        // The session stays open: its lock, had it kept it, would hold up every other.
        constexpr int kSessions = 8;
        std::vector<db::postgres::ConnPtr> sessions;
        std::vector<QByteArray> proofs;
        for (int i = 0; i < kSessions; ++i) {
            sessions.push_back(login());
            db::postgres::run(sessions.back().get(), QStringLiteral("SET lock_timeout = '30s'"));
            const QString c = challenge(sessions.back().get());
            proofs.push_back(i == kSessions - 1 ? db::postgres::roleProof(c, s_rolePassword).toUtf8() : wrong.toUtf8());
        }
        const QByteArray roleName = role.toUtf8();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kSessions; ++i) {
            const char *values[] = {roleName.constData(), proofs[size_t(i)].constData()};
            ASSERT_EQ(PQsendQueryParams(sessions[size_t(i)].get(), kEnable.toUtf8().constData(), 2, nullptr, values,
                                        nullptr, nullptr, 0),
                      1);
        }
        for (int i = 0; i < kSessions; ++i) {
            SCOPED_TRACE(i);
            PGconn *c = sessions[size_t(i)].get();
            db::postgres::ResultPtr r(PQgetResult(c));
            while (PGresult *more = PQgetResult(c))
                PQclear(more);
            if (i == kSessions - 1) {
                EXPECT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(r.get());
                EXPECT_EQ(companies(c), 1);
            } else {
                EXPECT_EQ(db::postgres::serverError(c, r.get()).code(), 1979) << PQresultErrorMessage(r.get());
            }
        }
        EXPECT_GE(clock.elapsed(), kSessions * 250 - 50) << "the proofs were answered side by side";
    }
}

// Every gated view reads its rows under one condition, the gate alone, which
// reads no column: the planner runs it once, before any row, whatever a
// statement adds (the failing cast above). A view changed later so that its
// gate reads a column, or gets a second condition, is caught here.
TEST_F(PgServerGate, EveryGatedViewsOnlyConditionIsItsOneTimeGate)
{
    PgAdmin admin(s_db->target());
    const auto views = admin.select(QStringLiteral(
        "SELECT g.schema_name || '.' || g.view_name, g.role,"
        " regexp_replace(pg_get_viewdef(format('%I.%I', g.schema_name, g.view_name)::regclass), '\\s+', ' ', 'g')"
        " FROM sys_catalog.gated_views g"));
    ASSERT_GE(views.size(), 9u);
    for (const auto &row : views) {
        const QString definition = row[2].toString();
        SCOPED_TRACE(row[0].toString().toStdString());
        EXPECT_TRUE(definition.trimmed().endsWith(
            QStringLiteral("WHERE ( SELECT sys_catalog.require_role('%1'::text) AS require_role);").arg(row[1].toString())))
            << definition.toStdString();
        EXPECT_EQ(definition.count(QLatin1String("WHERE")), 1) << definition.toStdString();
    }
}

// A login reaches its plant's views and the routines the module calls, and
// nothing that writes, waits on others or runs with another's rights.
TEST_F(PgServerGate, ALoginReachesNothingBeyondItsPlantsViews)
{
    auto c = login();
    const std::vector<QString> refused = {
        QStringLiteral("SELECT lo_from_bytea(0, 'x'::bytea)"),
        QStringLiteral("SELECT lo_create(0)"),
        QStringLiteral("SELECT pg_advisory_lock(1)"),
        QStringLiteral("SELECT pg_try_advisory_xact_lock(1)"),
        QStringLiteral("SELECT pg_notify('plant', 'x')"),
        QStringLiteral("SELECT pg_logical_emit_message(false, 'x', 'y')"),
        QStringLiteral("SELECT dbms_alert.signal('x', 'y')"),
        QStringLiteral("SELECT dbms_pipe.create_pipe('x')"),
        QStringLiteral("SELECT utl_file.fopen('/tmp', 'x', 'w')"),
    };
    for (const QString &sql : refused) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(failure(c.get(), sql, {}, StatementKind::Write), 1031);
    }

    // Every routine that runs with its owner's rights either pins its search
    // path or is closed to the logins.
    PgAdmin admin(s_db->target());
    const auto open = admin.select(QStringLiteral(
        "SELECT p.oid::regprocedure::text FROM pg_proc p WHERE p.prosecdef"
        " AND has_function_privilege('GATE_OPERADOR', p.oid, 'EXECUTE')"
        " AND NOT EXISTS (SELECT 1 FROM unnest(p.proconfig) s WHERE s LIKE 'search_path=%')"));
    for (const auto &row : open)
        ADD_FAILURE() << "runs with its owner's rights and the caller's search path: " << row[0].toString().toStdString();

    // Of those, a login may call only the steps it is meant to take: a helper
    // of the gate left open to PUBLIC would let a login sign or count for itself.
    QStringList callable;
    for (const auto &row : admin.select(QStringLiteral(
             "SELECT p.oid::regprocedure::text FROM pg_proc p WHERE p.prosecdef"
             " AND has_function_privilege('GATE_OPERADOR', p.oid, 'EXECUTE') ORDER BY 1")))
        callable << row[0].toString();
    EXPECT_EQ(callable.join(QStringLiteral(" ")).toStdString(),
              "\"ZARKO\".\"PERMISSAO_EMPRESA\"(numeric) sys_catalog.apply_session_settings()"
              " sys_catalog.require_role(text) sys_catalog.role_challenge(text) sys_catalog.set_role(text,text)");

    // The cluster lets a login into its plant databases only.
    for (const char *other : {"postgres", "template1"}) {
        SCOPED_TRACE(other);
        EXPECT_THROW(db::postgres::connectTo(db::postgres::withDatabase(s_db->target(), QString::fromLatin1(other)),
                                             QStringLiteral("GATE_OPERADOR"), s_password),
                     db::DbError);
    }
}

// plantdb's statements that carry a verifier never reach the server's log,
// however its statement logging is set.
TEST_F(PgServerGate, NoVerifierReachesTheServersLog)
{
    QFile log(QUrlQuery(QUrl(fixtures::pgClusterTarget())).queryItemValue(QStringLiteral("host"))
              + QStringLiteral("/server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    log.seek(log.size());
    PgAdmin(s_db->target()).exec(QStringLiteral("ALTER DATABASE %1 SET log_statement = 'all'").arg(s_db->name()));
    PgAdmin(s_db->target()).exec(QStringLiteral("ALTER DATABASE %1 SET log_min_duration_statement = 0").arg(s_db->name()));
    {
        PgAdmin admin(s_db->target());
        admin.exec(QStringLiteral("SELECT 'statement log probe'"));
        PgRoleGate(admin).createRole(QStringLiteral("LOG_PROBE_ROLE"), plantdb::generatePassword());
        PgRoleGate(admin).setRolePassword(QStringLiteral("LOG_PROBE_ROLE"), plantdb::generatePassword());
        plantdb::addPgPlantUser(admin, QStringLiteral("GATE_LOG_PROBE"), plantdb::generatePassword());
        PgLogins(admin).setPassword(QStringLiteral("GATE_LOG_PROBE"), plantdb::generatePassword());
        admin.begin();
        PgRoleGate(admin).setRolePassword(QStringLiteral("LOG_PROBE_ROLE"), plantdb::generatePassword());
        admin.commit();
    }
    PgAdmin(s_db->target()).exec(QStringLiteral("ALTER DATABASE %1 RESET ALL").arg(s_db->name()));
    const QString written = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(written.contains(QLatin1String("statement log probe"))) << "the server logged no statement";
    EXPECT_FALSE(written.contains(QLatin1String("argon2id$"))) << written.toStdString();
    EXPECT_FALSE(written.contains(QLatin1String("SCRAM-SHA-256$"))) << written.toStdString();
}

TEST_F(PgServerGate, RoleRefusalsCarryThePlantServerCodes)
{
    auto c = login();
    EXPECT_EQ(enable(c.get(), QStringLiteral("ZARKO_USER"), QStringLiteral("wrong_password_1")), 1979);
    EXPECT_EQ(failure(c.get(), kEnable, {QStringLiteral("ZARKO_USER"), QStringLiteral("wrong_password_1")}), 1979);
    EXPECT_EQ(enable(c.get(), QStringLiteral("NO_SUCH_ROLE"), s_rolePassword), 1924);
    // The administrator setting the password of a role that does not exist.
    try {
        PgAdmin admin(s_db->target());
        PgRoleGate(admin).setRolePassword(QStringLiteral("NO_SUCH_ROLE"), plantdb::generatePassword());
        ADD_FAILURE() << "a password was set for a missing role";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.code(), 1919);
        EXPECT_EQ(e.message(), QStringLiteral("ORA-01919: role 'NO_SUCH_ROLE' does not exist"));
    }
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
        QStringLiteral("UPDATE sys_catalog.gate_key SET key = 'x'"),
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

QString serverMessages(const QString &target)
{
    return PgAdmin(target).select(QStringLiteral("SHOW lc_messages")).at(0).at(0).toString();
}

// The server's lc_messages for every backend it starts from now on.
void setServerMessages(const QString &target, const QString &locale)
{
    PgAdmin admin(target);
    admin.exec(QStringLiteral("ALTER SYSTEM SET lc_messages = %1").arg(db::postgres::quoteLiteral(locale)));
    admin.exec(QStringLiteral("SELECT pg_reload_conf()"));
    // The postmaster rereads its configuration when the signal reaches it.
    for (int tries = 0; tries < 500 && serverMessages(target) != locale; ++tries)
        QThread::msleep(10);
    ASSERT_EQ(serverMessages(target), locale);
}

// Guards against telling login failures apart by the server's English texts:
// a server whose messages are in another language refuses the same way.
// (PostgreSQL ships no Brazilian Portuguese messages; German stands in, its
// locale made by scripts/install-deps.sh.) The language is the whole
// server's, so the test changes it on a cluster of its own, never on the one
// the other tests share meanwhile.
TEST(PgServerLogins, LoginErrorsAreThoseOfThePlantServerInTheServersLanguage)
{
    fixtures::PgPrivateCluster cluster;
    ASSERT_TRUE(cluster.error().isEmpty()) << cluster.error().toStdString();
    const QString password = plantdb::generatePassword();
    PgAdmin admin(cluster.target());
    for (const char *login : {"GATE_OPERADOR", "GATE_STRANGER"}) {
        PgLogins(admin).addUser(QString::fromLatin1(login), password);
        PgLogins(admin).allowLogin(QString::fromLatin1(login));
    }
    const QString configured = serverMessages(cluster.target());
    for (const QString &locale : {configured, QStringLiteral("de_DE.UTF-8")}) {
        if (locale != configured) {
            setServerMessages(cluster.target(), locale);
            // The server's own words are no longer English.
            const QByteArray target = cluster.target().toUtf8();
            const char *keys[] = {"dbname", "user", "password", nullptr};
            const char *values[] = {target.constData(), "GATE_OPERADOR", "wrong_password_1", nullptr};
            const db::postgres::ConnPtr raw(PQconnectdbParams(keys, values, 1));
            const QString said = QString::fromUtf8(PQerrorMessage(raw.get()));
            EXPECT_TRUE(said.contains(QLatin1String("Passwort"))) << said.toStdString();
        }
        const auto codeOf = [](const QString &target, const QString &user, const QString &password) {
            try {
                db::postgres::connectTo(target, user, password);
            } catch (const db::DbError &e) {
                EXPECT_FALSE(e.message().contains(QStringLiteral("wrong_password_1")));
                return e.code();
            }
            return 0;
        };
        EXPECT_EQ(codeOf(cluster.target(), QStringLiteral("GATE_OPERADOR"), QStringLiteral("wrong_password_1")),
                  db::ora::InvalidLogon) << locale.toStdString();
        EXPECT_EQ(codeOf(db::postgres::withDatabase(cluster.target(), QStringLiteral("no_such_db")),
                         QStringLiteral("GATE_OPERADOR"), password),
                  db::ora::CannotResolveConnectIdentifier) << locale.toStdString();
        PgLogins(admin).setConnectionLimit(QStringLiteral("GATE_STRANGER"), 0);
        EXPECT_EQ(codeOf(cluster.target(), QStringLiteral("GATE_STRANGER"), password), db::ora::MaximumSessionsExceeded)
            << locale.toStdString();
        PgLogins(admin).setConnectionLimit(QStringLiteral("GATE_STRANGER"), -1);
    }
}

}  // namespace
