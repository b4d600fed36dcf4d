// What the plant database sets on the server and on its logins, as a DBA
// sees it: the planner as PostgreSQL ships it for every login, connection
// and resource limits, counters closed to the logins, and no verifier in
// pg_stat_statements.
#include "fixtures/PgCluster.h"
#include "plantdb/PgPlant.h"
#include "plantdb/Secrets.h"
#include "platform/db/QuotedName.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgLogins.h"
#include "platform/dbadmin/postgres/PgRoleGate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

namespace {

using db::postgres::PgAdmin;
using db::postgres::PgLogins;
using db::postgres::PgRoleGate;
using db::postgres::StatementKind;

const QString kUser = QStringLiteral("LIMITS_OPERADOR");

class PgServerLimits : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new fixtures::PgScratchDatabase(QStringLiteral("limits"));
        PgAdmin admin(s_db->target());
        plantdb::createPgSchema(admin);
        plantdb::installPgServerObjects(admin, plantdb::generatePassword());
        plantdb::addPgPlantUser(admin, kUser, s_password);
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    static db::postgres::ConnPtr login() { return db::postgres::connectTo(s_db->target(), kUser, s_password); }

    static QString value(PGconn *c, const QString &sql, const std::vector<QVariant> &values = {})
    {
        auto r = db::postgres::run(c, sql, values, StatementKind::Read);
        return PQgetisnull(r.get(), 0, 0) ? QString() : QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    }

    static std::optional<int> failure(PGconn *c, const QString &sql)
    {
        try {
            db::postgres::run(c, sql, {}, StatementKind::Read);
        } catch (const db::DbError &e) {
            return e.code();
        }
        return std::nullopt;
    }

    static inline fixtures::PgScratchDatabase *s_db = nullptr;
    static inline const QString s_password = plantdb::generatePassword();
};

const char *const kPlannerSettings[] = {"enable_hashjoin", "enable_mergejoin", "enable_hashagg",
                                        "enable_sort",     "enable_seqscan",   "jit"};
const char *const kPlainSettings[] = {"enable_hashjoin", "enable_mergejoin", "enable_hashagg", "enable_sort",
                                      "enable_seqscan",  "jit",              "random_page_cost"};

// A login and the plant's columns carry nothing that changes how PostgreSQL
// plans: a plain session of the login plans with the server's defaults, and
// adding an existing login again changes only its password.
TEST_F(PgServerLimits, TheLoginPlansAsPostgreSqlShipsIt)
{
    PgAdmin admin(s_db->target());
    EXPECT_EQ(value(admin.handle(), QStringLiteral("SELECT coalesce(array_to_string(rolconfig, ','), '') FROM pg_roles"
                                                   " WHERE rolname = $1"), {kUser}),
              QString());
    EXPECT_EQ(value(admin.handle(), QStringLiteral(
                  "SELECT count(*) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
                  " WHERE c.relnamespace = 'sys_data'::regnamespace AND a.attnum > 0 AND a.attstattarget = 0")),
              QStringLiteral("0"));
    auto c = login();
    for (const char *setting : kPlainSettings) {
        SCOPED_TRACE(setting);
        EXPECT_EQ(value(c.get(), QStringLiteral("SELECT current_setting($1)"), {QString::fromLatin1(setting)}),
                  value(admin.handle(), QStringLiteral("SELECT reset_val FROM pg_settings WHERE name = $1"),
                        {QString::fromLatin1(setting)}));
    }

    // The module's own sessions (what the driver runs when it opens one) plan
    // without JIT and with index look-ups priced as reads from memory, and
    // with nothing else changed.
    db::postgres::run(c.get(), QStringLiteral("SELECT sys_catalog.apply_session_settings()"));
    for (const char *setting : kPlannerSettings)
        EXPECT_EQ(value(c.get(), QStringLiteral("SELECT current_setting($1)"), {QString::fromLatin1(setting)}),
                  qstrcmp(setting, "jit") == 0 ? QStringLiteral("off") : QStringLiteral("on")) << setting;
    EXPECT_EQ(value(c.get(), QStringLiteral("SELECT current_setting('random_page_cost')")), QStringLiteral("1.1"));

    // What a DBA set on the login stays when plantdb adds it again.
    admin.exec(QStringLiteral("ALTER ROLE %1 SET work_mem = '8MB'").arg(db::quoteIdentifier(kUser)));
    admin.exec(QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT 7").arg(db::quoteIdentifier(kUser)));
    const QString newPassword = plantdb::generatePassword();
    plantdb::addPgPlantUser(admin, kUser, newPassword);
    EXPECT_EQ(value(admin.handle(), QStringLiteral("SELECT array_to_string(rolconfig, ',') || ' ' || rolconnlimit"
                                                   " FROM pg_roles WHERE rolname = $1"), {kUser}),
              QStringLiteral("work_mem=8MB 7"));
    EXPECT_NO_THROW(db::postgres::connectTo(s_db->target(), kUser, newPassword));
    plantdb::addPgPlantUser(admin, kUser, s_password);
    admin.exec(QStringLiteral("ALTER ROLE %1 RESET ALL").arg(db::quoteIdentifier(kUser)));
    PgLogins(admin).setConnectionLimit(kUser, PgLogins::kDefaultConnectionLimit);
}

// After harden-estimates the module's own sessions read by index (the catalog's
// session settings), and a plain session of the login still plans as shipped.
TEST_F(PgServerLimits, HardenedEstimatesChangeOnlyTheModulesOwnSessions)
{
    fixtures::PgScratchDatabase scratch(QStringLiteral("hardened"));
    PgAdmin admin(scratch.target());
    plantdb::createPgSchema(admin);
    plantdb::installPgServerObjects(admin, plantdb::generatePassword());
    plantdb::addPgPlantUser(admin, kUser, s_password);
    plantdb::hardenPgEstimates(admin);
    EXPECT_EQ(value(admin.handle(), QStringLiteral(
                  "SELECT count(*) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
                  " WHERE c.relnamespace = 'sys_data'::regnamespace AND c.relkind = 'r' AND a.attnum > 0"
                  " AND NOT a.attisdropped AND a.attstattarget <> 0")),
              QStringLiteral("0"));
    EXPECT_EQ(value(admin.handle(), QStringLiteral("SELECT coalesce(array_to_string(rolconfig, ','), '') FROM pg_roles"
                                                   " WHERE rolname = $1"), {kUser}),
              QString());
    auto plain = db::postgres::connectTo(scratch.target(), kUser, s_password);
    EXPECT_EQ(value(plain.get(), QStringLiteral("SELECT current_setting('enable_hashjoin')")), QStringLiteral("on"));
    // What the driver runs when it opens a session of the module.
    db::postgres::run(plain.get(), QStringLiteral("SELECT sys_catalog.apply_session_settings()"));
    for (const char *setting : kPlannerSettings)
        EXPECT_EQ(value(plain.get(), QStringLiteral("SELECT current_setting($1)"), {QString::fromLatin1(setting)}),
                  QStringLiteral("off")) << setting;
    auto fresh = db::postgres::connectTo(scratch.target(), kUser, s_password);
    EXPECT_EQ(value(fresh.get(), QStringLiteral("SELECT current_setting('enable_seqscan')")), QStringLiteral("on"));
}

// One login cannot take every connection of the server: past its limit the
// next session is refused with the plant server's "maximum number of sessions".
TEST_F(PgServerLimits, ALoginsSessionsAreLimited)
{
    PgAdmin admin(s_db->target());
    // Guards against a new login without a limit (-1) when none is asked for:
    // a login of this test's own, read right after it was added.
    const QString fresh = QStringLiteral("LIMITE_PADRAO");
    plantdb::addPgPlantUser(admin, fresh, plantdb::generatePassword());
    EXPECT_EQ(value(admin.handle(), QStringLiteral("SELECT rolconnlimit FROM pg_roles WHERE rolname = $1"), {fresh}),
              QStringLiteral("30"));
    EXPECT_EQ(PgLogins::kDefaultConnectionLimit, 30);
    PgLogins(admin).setConnectionLimit(kUser, 2);
    {
        auto a = login();
        auto b = login();
        try {
            login();
            ADD_FAILURE() << "a third session past a limit of 2";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.code(), 18);
            EXPECT_EQ(e.message(), QStringLiteral("ORA-00018: maximum number of sessions exceeded"));
        }
    }
    PgLogins(admin).setConnectionLimit(kUser, PgLogins::kDefaultConnectionLimit);
}

// A login's transaction left idle while it holds a lock on a plant view ends
// on its own, so the administrator's VACUUM FULL (and every report queued
// behind it) goes on; and the plant database bounds temporary files.
TEST_F(PgServerLimits, AnIdleTransactionEndsOnItsOwnAndTemporaryFilesAreBounded)
{
    PgAdmin admin(s_db->target());
    const QString defaults = value(admin.handle(), QStringLiteral(
        "SELECT array_to_string(s.setconfig, ',') FROM pg_db_role_setting s JOIN pg_database d ON d.oid = s.setdatabase"
        " WHERE d.datname = current_database() AND s.setrole = 0"));
    EXPECT_TRUE(defaults.contains(QLatin1String("idle_in_transaction_session_timeout=1min"))) << defaults.toStdString();
    EXPECT_TRUE(defaults.contains(QLatin1String("temp_file_limit=1GB"))) << defaults.toStdString();
    auto plain = login();
    EXPECT_EQ(value(plain.get(), QStringLiteral("SELECT current_setting('temp_file_limit')")), QStringLiteral("1GB"));
    plain.reset();

    // The same with a short timeout, so the test does not wait a minute.
    admin.exec(QStringLiteral("ALTER DATABASE %1 SET idle_in_transaction_session_timeout = '300ms'").arg(s_db->name()));
    auto idle = login();
    db::postgres::run(idle.get(), QStringLiteral("BEGIN"));
    db::postgres::run(idle.get(), QStringLiteral("LOCK TABLE \"ZARKO_FIS\".\"EMPRESA\" IN ACCESS SHARE MODE"));
    admin.exec(QStringLiteral("SET lock_timeout = '20s'"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(admin.exec(QStringLiteral("VACUUM FULL sys_data.\"ZARKO_FIS.EMPRESA\"")));
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(failure(idle.get(), QStringLiteral("SELECT 1")), 3113) << "the idle transaction's session lives on";
    admin.exec(QStringLiteral("ALTER DATABASE %1 SET idle_in_transaction_session_timeout = '1min'").arg(s_db->name()));
}

// The activity counters of the plant's tables and of the database tell a
// login without the role nothing; psql still works for it.
TEST_F(PgServerLimits, TheActivityCountersAreClosedToTheLogins)
{
    auto c = login();
    const QString table = QStringLiteral("'sys_data.\"ZARKO_PEC.HISTORICO_ABERTURA_CAMARA\"'::regclass");
    for (const QString &sql : {
             QStringLiteral("SELECT n_tup_ins, n_live_tup FROM pg_stat_all_tables"),
             QStringLiteral("SELECT n_tup_ins FROM pg_stat_user_tables"),
             QStringLiteral("SELECT idx_scan FROM pg_stat_all_indexes"),
             QStringLiteral("SELECT heap_blks_read FROM pg_statio_all_tables"),
             QStringLiteral("SELECT tup_inserted FROM pg_stat_database"),
             QStringLiteral("SELECT n_tup_ins FROM pg_stat_xact_all_tables"),
             QStringLiteral("SELECT pg_stat_get_tuples_inserted(%1)").arg(table),
             QStringLiteral("SELECT pg_stat_get_live_tuples(%1)").arg(table),
             QStringLiteral("SELECT pg_stat_get_numscans(%1)").arg(table),
             QStringLiteral("SELECT pg_stat_get_db_tuples_inserted((SELECT oid FROM pg_database WHERE datname = current_database()))"),
         }) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(failure(c.get(), sql), 942);
    }
    // The administrator still reads them.
    PgAdmin admin(s_db->target());
    EXPECT_NO_THROW(admin.select(QStringLiteral("SELECT n_tup_ins FROM pg_stat_all_tables")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), s_password);
    const QString asLogin = s_db->target() + QStringLiteral(" user=") + kUser;
    for (const char *command : {"SELECT session_user", "\\d \"ZARKO_FIS\".\"EMPRESA\"", "\\dv+ \"ZARKO_FIS\".*",
                                "\\df sys_catalog.*"}) {
        QProcess psql;
        psql.setProcessEnvironment(env);
        psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-At"), QStringLiteral("-v"),
                                            QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), asLogin,
                                            QStringLiteral("-c"), QString::fromLatin1(command)});
        ASSERT_TRUE(psql.waitForFinished(30000));
        EXPECT_EQ(psql.exitCode(), 0) << command << ": " << psql.readAllStandardError().toStdString();
        if (qstrcmp(command, "SELECT session_user") == 0) {
            EXPECT_EQ(QString::fromUtf8(psql.readAllStandardOutput()).trimmed(), kUser);
        }
    }
}

// With pg_stat_statements loaded, plantdb's statements that carry a verifier
// leave no trace of it there (a cluster of the test's own, scripts/pg.sh).
TEST(PgStatStatements, NoVerifierIsStoredInPgStatStatements)
{
    const fixtures::PgPrivateCluster own(QStringLiteral("pg_stat_statements"));
    ASSERT_TRUE(own.error().isEmpty()) << own.error().toStdString();
    const QString &cluster = own.target();
    {
        PgAdmin postgres(cluster);
        postgres.exec(QStringLiteral("CREATE EXTENSION pg_stat_statements"));
        const QString target = PgAdmin::createDatabase(cluster, QStringLiteral("pss_plant"));
        PgAdmin admin(target);
        plantdb::createPgSchema(admin);
        plantdb::installPgServerObjects(admin, plantdb::generatePassword());
        plantdb::addPgPlantUser(admin, QStringLiteral("PSS_OPERADOR"), plantdb::generatePassword());
        plantdb::addPgPlantUser(admin, QStringLiteral("PSS_OPERADOR"), plantdb::generatePassword());
        const QString password = plantdb::generatePassword();
        PgLogins(admin).setPassword(QStringLiteral("PSS_OPERADOR"), password);
        PgRoleGate(admin).setRolePassword(QStringLiteral("ZARKO_USER"), plantdb::generatePassword());
        admin.exec(QStringLiteral("COMMENT ON DATABASE pss_plant IS 'pg_stat_statements probe'"));
        const auto stored = postgres.select(QStringLiteral("SELECT query FROM pg_stat_statements"));
        bool probe = false;
        for (const auto &row : stored) {
            const QString q = row[0].toString();
            probe = probe || q.contains(QLatin1String("pg_stat_statements probe"));
            static const QRegularExpression verifier(QStringLiteral("SCRAM-SHA-256\\$[0-9]+:|argon2id\\$[0-9]+\\$"));
            EXPECT_FALSE(verifier.match(q).hasMatch()) << q.toStdString();
        }
        EXPECT_TRUE(probe) << "pg_stat_statements stored nothing";

        // Guards against a login reading the cluster's statement statistics
        // (others' calls and rows) once a DBA creates the extension in the
        // plant's database after the plant was made: closed with no step of
        // the DBA's, as the view, its function and the extension's info.
        PgAdmin dba(target);
        dba.exec(QStringLiteral("CREATE EXTENSION pg_stat_statements"));
        auto login = db::postgres::connectTo(target, QStringLiteral("PSS_OPERADOR"), password);
        for (const char *read : {"SELECT sum(calls), sum(rows) FROM pg_stat_statements",
                                 "SELECT count(*) FROM pg_stat_statements(true)",
                                 "SELECT count(*) FROM pg_stat_statements(false)",
                                 "SELECT dealloc FROM pg_stat_statements_info"}) {
            SCOPED_TRACE(read);
            EXPECT_THROW(db::postgres::run(login.get(), QString::fromLatin1(read)), db::DbError);
        }
        EXPECT_FALSE(dba.select(QStringLiteral("SELECT sum(calls) FROM pg_stat_statements")).empty()) << "the DBA still reads it";

        // A monitoring login reads it by the DBA's grant of its own, which the
        // trigger's revokes from PUBLIC leave in place (membership of
        // pg_read_all_stats alone does not give it); a grant to PUBLIC is
        // taken back at the extension's next ALTER.
        const QString monitorPassword = plantdb::generatePassword();
        PgLogins(dba).addUser(QStringLiteral("PSS_MONITOR"), monitorPassword);
        PgLogins(dba).allowLogin(QStringLiteral("PSS_MONITOR"));
        dba.exec(QStringLiteral("GRANT pg_read_all_stats TO \"PSS_MONITOR\""));
        const QString monitorRead = QStringLiteral("SELECT count(*) FROM pg_stat_statements");
        {
            auto monitor = db::postgres::connectTo(target, QStringLiteral("PSS_MONITOR"), monitorPassword);
            EXPECT_THROW(db::postgres::run(monitor.get(), monitorRead), db::DbError) << "pg_read_all_stats alone";
        }
        dba.exec(QStringLiteral("GRANT SELECT ON pg_stat_statements TO \"PSS_MONITOR\""));
        dba.exec(QStringLiteral("GRANT EXECUTE ON FUNCTION pg_stat_statements(boolean) TO \"PSS_MONITOR\""));
        dba.exec(QStringLiteral("GRANT SELECT ON pg_stat_statements TO PUBLIC"));
        dba.exec(QStringLiteral("GRANT EXECUTE ON FUNCTION pg_stat_statements(boolean) TO PUBLIC"));
        dba.exec(QStringLiteral("ALTER EXTENSION pg_stat_statements UPDATE"));
        auto monitor = db::postgres::connectTo(target, QStringLiteral("PSS_MONITOR"), monitorPassword);
        EXPECT_NO_THROW(db::postgres::run(monitor.get(), monitorRead)) << "the DBA's grant to the monitoring login";
        auto again = db::postgres::connectTo(target, QStringLiteral("PSS_OPERADOR"), password);
        EXPECT_THROW(db::postgres::run(again.get(), monitorRead), db::DbError) << "PUBLIC's grant survived the ALTER";
        // Other extensions are still created as before.
        EXPECT_NO_THROW(dba.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm")));
    }
}

}  // namespace
