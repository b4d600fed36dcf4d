// The plantdb program end to end: demo database with generated passwords,
// check, load, sql through the driver, password changes; no password ever
// shows in its output.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

class PlantDbCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = m_dir.filePath(QStringLiteral("plant.db"));
    }

    Outcome run(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment())
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("PLANTDB_PASSWORD"));
        e.remove(QStringLiteral("R211_ROLE_PASSWORD"));
        for (const QString &k : env.keys())
            e.insert(k, env.value(k));
        p.setProcessEnvironment(e);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(PLANTDB_PROGRAM), args);
        p.waitForFinished(120000);
        Outcome r{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
              QString::fromLocal8Bit(p.readAllStandardError())};
        for (const QString &secret : m_secrets) {
            EXPECT_FALSE(r.out.contains(secret)) << "password in the output of " << args.join(' ').toStdString();
            EXPECT_FALSE(r.err.contains(secret)) << "password in the errors of " << args.join(' ').toStdString();
        }
        return r;
    }

    // Creates the demo database and reads back the generated credentials.
    QProcessEnvironment makeDemo()
    {
        const Outcome r = run({QStringLiteral("demo"), m_db, QStringLiteral("--days"), QStringLiteral("2"),
                           QStringLiteral("--end"), QStringLiteral("2026-03-10")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile cred(m_db + QStringLiteral(".credentials"));
        EXPECT_TRUE(cred.open(QIODevice::ReadOnly));
        EXPECT_EQ(cred.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QProcessEnvironment env;
        for (const QByteArray &line : cred.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                env.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        m_secrets << env.value(QStringLiteral("PLANTDB_PASSWORD")) << env.value(QStringLiteral("R211_ROLE_PASSWORD"));
        // The demo's own output must not have shown them either.
        for (const QString &secret : m_secrets)
            EXPECT_FALSE(r.out.contains(secret));
        return env;
    }

    QTemporaryDir m_dir;
    QString m_db;
    QStringList m_secrets;
};

TEST_F(PlantDbCli, DemoThenSqlThroughTheDriver)
{
    const QProcessEnvironment env = makeDemo();
    ASSERT_EQ(m_secrets.size(), 2);
    EXPECT_FALSE(m_secrets[0].isEmpty());

    const Outcome check = run({QStringLiteral("check"), m_db});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_TRUE(check.out.contains(QStringLiteral("slaughter dates: 2026-03-09 to 2026-03-10")));

    const Outcome sql = run({QStringLiteral("sql"), m_db, QStringLiteral("operador"),
                         QStringLiteral("SELECT CODIGO_EMPRESA, ZARKO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) P,"
                                        " ZARKO.PKG_ZARKO.GET_EMPRESA E FROM ZARKO_FIS.EMPRESA ORDER BY 1"),
                         QStringLiteral("--company"), QStringLiteral("2")},
                        env);
    EXPECT_EQ(sql.exitCode, 0) << sql.err.toStdString();
    EXPECT_EQ(sql.out.toUpper(), QStringLiteral("CODIGO_EMPRESA,P,E\n1,1,2\n2,1,2\n"));
}

TEST_F(PlantDbCli, RefusalsNameTheServerError)
{
    QProcessEnvironment env = makeDemo();
    const QStringList select{QStringLiteral("sql"), m_db, QStringLiteral("OPERADOR"),
                             QStringLiteral("SELECT 1 X FROM DUAL")};

    QProcessEnvironment wrongLogin = env;
    wrongLogin.insert(QStringLiteral("PLANTDB_PASSWORD"), QStringLiteral("Wrong_password_1"));
    const Outcome login = run(select, wrongLogin);
    EXPECT_EQ(login.exitCode, 1);
    EXPECT_TRUE(login.err.contains(QStringLiteral("ORA-01017"))) << login.err.toStdString();

    // A new role password: sessions that still send the old one are refused.
    QProcessEnvironment newRole = env;
    newRole.insert(QStringLiteral("R211_ROLE_PASSWORD"), QStringLiteral("New_role_pw_22"));
    m_secrets << QStringLiteral("New_role_pw_22");
    EXPECT_EQ(run({QStringLiteral("set-role-password"), m_db}, newRole).exitCode, 0);
    const Outcome role = run(select, env);
    EXPECT_EQ(role.exitCode, 1);
    EXPECT_TRUE(role.err.contains(QStringLiteral("ORA-01979"))) << role.err.toStdString();
    EXPECT_EQ(run(select, newRole).exitCode, 0);

    // No password anywhere to be had: the prompt reads nothing and gives up.
    EXPECT_NE(run({QStringLiteral("add-user"), m_db, QStringLiteral("NOVO")}).exitCode, 0);
}

TEST_F(PlantDbCli, LoadReportsTheBadLine)
{
    makeDemo();
    const QString script = m_dir.filePath(QStringLiteral("bad.sql"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (900, 90);\n"
            "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (901, 'x');\n");
    f.close();
    const Outcome r = run({QStringLiteral("load"), m_db, script});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("line 2:"))) << r.err.toStdString();
    EXPECT_TRUE(run({QStringLiteral("check"), m_db}).out.contains(QRegularExpression(QStringLiteral("ZARKO_MAT.CAMARA\\s*: 12\\n"))));
}

TEST_F(PlantDbCli, DemoRefusesAnExistingFile)
{
    makeDemo();
    const Outcome again = run({QStringLiteral("demo"), m_db});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("exists")));
}

}  // namespace
