// The plantdb program on a PostgreSQL server: every command takes the
// server's target where it takes a file; the demo puts the same rows on the
// server as in a file; no password shows in its output.
#include "DelayProxy.h"
#include "fixtures/PgCluster.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgLogins.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// One finished run of the program. The streams are kept apart because tests look for results in
// out and for refusals in err.
struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

// Each test gets its own temporary folder and database name. SetUp only forms the name and the
// target; the first demo or create command of a test has to make the database itself.
class PlantDbCliOnServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Id128 writes the UUID as 32 hex digits without braces or hyphens, and 12 of them after
        // "cli_" give a 16-character name. It is well under PostgreSQL's 63-byte limit, needs no
        // quoting, and keeps runs on one cluster from meeting in the same database.
        m_name = QStringLiteral("cli_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        m_target = db::postgres::withDatabase(fixtures::pgClusterTarget(), m_name);
    }
    // PostgreSQL refuses to drop the database a session is connected to, so the drop goes through
    // the cluster's own target with the name as an argument. It runs after a failed assertion too.
    void TearDown() override { db::postgres::PgAdmin::dropDatabase(fixtures::pgClusterTarget(), m_name); }

    // Each call is a process of its own, so commands share nothing but what they left in the
    // database or in the folder. Passwords travel in the environment, not in args, which are
    // printed when a check fails.
    Outcome run(const QStringList &args, const QString &userPassword = {}, const QString &rolePassword = {})
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // Values inherited from the shell that started the tests would otherwise reach commands
        // that are meant to run without a password.
        e.remove(QStringLiteral("PLANTDB_PASSWORD"));
        e.remove(QStringLiteral("R211_ROLE_PASSWORD"));
        // An empty argument leaves the variable unset, which a program can tell from one set to
        // empty text.
        if (!userPassword.isEmpty())
            e.insert(QStringLiteral("PLANTDB_PASSWORD"), userPassword);
        if (!rolePassword.isEmpty())
            e.insert(QStringLiteral("R211_ROLE_PASSWORD"), rolePassword);
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(m_dir.path());
        // A command that tried to read a password from standard input gets end of file at once
        // instead of waiting until the timeout.
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(PLANTDB_PROGRAM), args);
        // Up to five minutes; Qt's default of 30 seconds could cut off a slow demo.
        p.waitForFinished(300000);
        Outcome r{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                  QString::fromLocal8Bit(p.readAllStandardError())};
        // All three passwords are looked for after each run, whichever were passed. EXPECT lets
        // the run still return its outcome, so the caller's own checks report as well.
        for (const QString &secret : {m_userPassword, m_rolePassword, m_newPassword}) {
            EXPECT_FALSE(r.out.contains(secret)) << args.join(' ').toStdString();
            EXPECT_FALSE(r.err.contains(secret)) << args.join(' ').toStdString();
        }
        return r;
    }

    // "  SCHEMA.TABLE: n" lines of a demo or check output.
    static std::map<QString, QString> rowCounts(const QString &output)
    {
        std::map<QString, QString> counts;
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            const QStringList parts = line.trimmed().split(QLatin1Char(':'));
            // Keeps a line with exactly one colon whose left side has a dot and no inner space. "
            // ZARKO_FIS.EMPRESA: 1" gives the key "ZARKO_FIS.EMPRESA" with "1"; a line holding a
            // time such as 10:20:30 splits into more parts and is dropped. Counts stay text, which
            // is enough to compare them.
            if (parts.size() == 2 && parts[0].contains(QLatin1Char('.')) && !parts[0].trimmed().contains(QLatin1Char(' ')))
                counts[parts[0].trimmed()] = parts[1].trimmed();
        }
        return counts;
    }

    QTemporaryDir m_dir;
    QString m_name;
    QString m_target;
    // The values must differ from each other, or the old and new login checks would mean nothing,
    // and must not be text the program prints for another reason, since run() searches its output
    // for them.
    const QString m_userPassword = QStringLiteral("cliUser_0001");
    const QString m_rolePassword = QStringLiteral("cliRole_0001");
    const QString m_newPassword = QStringLiteral("cliUser_0002");
};

TEST_F(PlantDbCliOnServer, DemoPutsTheSameRowsOnTheServerAsInAFile)
{
    // Both demos get the same length, end date and seed, so that neither today's date nor chance
    // can make their row counts differ.
    const QStringList options = {QStringLiteral("--days"), QStringLiteral("3"), QStringLiteral("--end"),
                                 QStringLiteral("2026-03-10"), QStringLiteral("--seed"), QStringLiteral("7")};
    const Outcome server = run(QStringList{QStringLiteral("demo"), m_target} + options, m_userPassword, m_rolePassword);
    ASSERT_EQ(server.exitCode, 0) << server.err.toStdString();
    const Outcome file = run(QStringList{QStringLiteral("demo"), m_dir.filePath(QStringLiteral("plant.db"))} + options,
                             m_userPassword, m_rolePassword);
    ASSERT_EQ(file.exitCode, 0) << file.err.toStdString();
    const auto counts = rowCounts(server.out);
    // Two empty maps would be equal, so this makes sure that tables were really read from the
    // output before the comparison.
    EXPECT_GE(counts.size(), 9u);
    EXPECT_EQ(counts, rowCounts(file.out));

    const Outcome check = run({QStringLiteral("check"), m_target});
    ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
    const Outcome fileCheck = run({QStringLiteral("check"), m_dir.filePath(QStringLiteral("plant.db"))});
    // The whole text is compared, so nothing that check prints may depend on the kind of target,
    // such as a path or a server name.
    EXPECT_EQ(check.out, fileCheck.out);
    // A second demo into the same database is refused.
    EXPECT_EQ(run(QStringList{QStringLiteral("demo"), m_target} + options, m_userPassword, m_rolePassword).exitCode, 1);
}

// The steps build on one another: the login and company 1 made early on are what grant,
// set-password and check work with later. A step that the rest needs is therefore mostly an
// ASSERT.
TEST_F(PlantDbCliOnServer, AdministrationCommandsWorkOnTheServer)
{
    ASSERT_EQ(run({QStringLiteral("create"), m_target}, {}, m_rolePassword).exitCode, 0);
    EXPECT_EQ(run({QStringLiteral("create"), m_target}, {}, m_rolePassword).exitCode, 1);
    // The name is given in lower case while the queries below look for CLI_OPERADOR, so this also
    // checks that the login is stored in upper case.
    const Outcome add = run({QStringLiteral("add-user"), m_target, QStringLiteral("cli_operador")}, m_userPassword);
    ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
    // Guards against a new login without a connection limit when the option is not given.
    EXPECT_EQ(db::postgres::PgAdmin(m_target)
                  .select(QStringLiteral("SELECT rolconnlimit FROM pg_roles WHERE rolname = 'CLI_OPERADOR'"))[0][0].toInt(),
              db::postgres::PgLogins::kDefaultConnectionLimit);

    QFile script(m_dir.filePath(QStringLiteral("rows.sql")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The company comes first because the production line refers to it. Each INSERT counts as one
    // statement, hence "2 statements loaded".
    script.write("INSERT INTO ZARKO_FIS.EMPRESA (CODIGO_EMPRESA, SIF, CIDADE, UF) VALUES (1, '1940', 'Campo Grande', 'MS');\n"
                 "INSERT INTO ZARKO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) VALUES (7, 1, 'ABATE', 1);\n");
    // Closing writes out the buffered text; the program is another process and reads only what has
    // reached the file.
    script.close();
    const Outcome load = run({QStringLiteral("load"), m_target, script.fileName()});
    ASSERT_EQ(load.exitCode, 0) << load.err.toStdString();
    EXPECT_TRUE(load.out.contains(QStringLiteral("2 statements loaded")));
    // A row whose parent is missing refuses the whole script, with its line.
    QFile bad(m_dir.filePath(QStringLiteral("bad.sql")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("INSERT INTO ZARKO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (2);\n"
              "INSERT INTO ZARKO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) VALUES (8, 5, 'X', 1);\n");
    bad.close();
    const Outcome refused = run({QStringLiteral("load"), m_target, bad.fileName()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("line 2"))) << refused.err.toStdString();

    EXPECT_EQ(run({QStringLiteral("grant"), m_target, QStringLiteral("cli_operador"), QStringLiteral("1")}).exitCode, 0);
    // The new password goes in through the same variable as the first one did.
    EXPECT_EQ(run({QStringLiteral("set-password"), m_target, QStringLiteral("cli_operador")}, m_newPassword).exitCode, 0);
    EXPECT_EQ(run({QStringLiteral("set-role-password"), m_target}, {}, m_rolePassword).exitCode, 0);

    const Outcome check = run({QStringLiteral("check"), m_target});
    ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_TRUE(check.out.contains(QStringLiteral("ZARKO_FIS.EMPRESA")));
    // A table missing from the output makes the map return an empty string, so the comparison
    // fails plainly.
    EXPECT_EQ(rowCounts(check.out)[QStringLiteral("ZARKO_FIS.EMPRESA")], QStringLiteral("1"));
    EXPECT_EQ(rowCounts(check.out)[QStringLiteral("ZARKO.PERMISSAO_EMPRESA_USUARIO")], QStringLiteral("1"));

    // A connection limit set with the login, then the plant's statistics taken away.
    EXPECT_EQ(run({QStringLiteral("add-user"), m_target, QStringLiteral("cli_leitor"), QStringLiteral("--connection-limit"),
                   QStringLiteral("3")}, m_userPassword).exitCode, 0);
    const Outcome harden = run({QStringLiteral("harden-estimates"), m_target});
    EXPECT_EQ(harden.exitCode, 0) << harden.err.toStdString();
    {
        db::postgres::PgAdmin admin(m_target);
        EXPECT_EQ(admin.select(QStringLiteral("SELECT rolconnlimit FROM pg_roles WHERE rolname = 'CLI_LEITOR'"))[0][0].toInt(), 3);
        // Counts the columns of ordinary tables in sys_data that still have a statistics target
        // other than 0, the value that makes ANALYZE collect nothing. System columns (attnum below
        // 1) and dropped ones are left out.
        EXPECT_EQ(admin.select(QStringLiteral(
                      "SELECT count(*) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
                      " WHERE c.relnamespace = 'sys_data'::regnamespace AND c.relkind = 'r' AND a.attnum > 0"
                      " AND NOT a.attisdropped AND a.attstattarget <> 0"))[0][0].toInt(), 0);
    }
    // A file has neither.
    const QString file = m_dir.filePath(QStringLiteral("harden.db"));
    // The file is created first so that the refusal below comes from the kind of target and not
    // from a missing file.
    ASSERT_EQ(run({QStringLiteral("create"), file}, {}, m_rolePassword).exitCode, 0);
    const Outcome fileHarden = run({QStringLiteral("harden-estimates"), file});
    EXPECT_EQ(fileHarden.exitCode, 1);
    EXPECT_TRUE(fileHarden.err.contains(QLatin1String("PostgreSQL"))) << fileHarden.err.toStdString();

    // The new password logs in, the old one no longer does.
    EXPECT_NO_THROW(db::postgres::connectTo(m_target, QStringLiteral("CLI_OPERADOR"), m_newPassword));
    // This also shows that the cluster checks passwords; if it let everyone in, the successful
    // login above would prove nothing.
    EXPECT_THROW(db::postgres::connectTo(m_target, QStringLiteral("CLI_OPERADOR"), m_userPassword), db::DbError);
}

// Guards against `plantdb sql` asking the administrator's connection
// whether the plant exists (over TCP, or wherever the caller is no
// administrator, it failed with the login's "invalid username/password"):
// the login's statement needs only the login. And a target that names no
// administrator says whose login the server does not have.
TEST_F(PlantDbCliOnServer, LoginsReachThePlantOverTcpAndAMissingAdministratorIsNamed)
{
    const QStringList demo{QStringLiteral("demo"), m_target, QStringLiteral("--days"), QStringLiteral("1")};
    ASSERT_EQ(run(demo, m_userPassword, m_rolePassword).exitCode, 0);
    const QUrl cluster(fixtures::pgClusterTarget());
    const QString socketFolder = QUrlQuery(cluster).queryItemValue(QStringLiteral("host"));
    // PostgreSQL names its socket .s.PGSQL.<port> inside the folder, so /tmp/pg and port 5432 give
    // /tmp/pg/.s.PGSQL.5432; 5432 is also used when the target names no port. The proxy has to
    // outlive the sql command, which reaches the server through it.
    testtools::DelayProxy proxy(
        (socketFolder + QStringLiteral("/.s.PGSQL.") + QString::number(cluster.port(5432))).toStdString(), 0);
    // PostgreSQL offers no SSL on a Unix socket, where the proxied connection ends, so it is
    // switched off here. The target deliberately names no user.
    const QString tcp = QStringLiteral("postgresql://127.0.0.1:%1/%2?sslmode=disable").arg(proxy.port()).arg(m_name);
    // No add-user ran in this test, so OPERADOR has to be a login that the demo made with
    // m_userPassword.
    const Outcome sql = run({QStringLiteral("sql"), tcp, QStringLiteral("OPERADOR"), QStringLiteral("select 1 from dual")},
                            m_userPassword, m_rolePassword);
    EXPECT_EQ(sql.exitCode, 0) << sql.err.toStdString();
    EXPECT_TRUE(sql.out.contains(QStringLiteral("1"))) << sql.out.toStdString();

    const QString noAdministrator = QStringLiteral("postgresql:///%1_other?host=%2").arg(m_name, socketFolder);
    const Outcome refused = run({QStringLiteral("demo"), noAdministrator}, m_userPassword, m_rolePassword);
    EXPECT_EQ(refused.exitCode, 1);
    // With no user in the target, libpq takes the operating system account, which differs from
    // machine to machine. Only the text around the name can be compared.
    EXPECT_TRUE(refused.err.contains(QStringLiteral("ORA-01918: user '")) && refused.err.contains(QStringLiteral("' does not exist")))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("the target names no user"))) << refused.err.toStdString();
}

}  // namespace
