// No password (login or role) in any error text, exception, Qt message or
// output of the programs: each failing path is triggered with a known
// password and every message it produced is searched for it.
#include "MessageLog.h"
#include "data/U_Global_Library.h"
#include "fixtures/PlantFixture.h"
#include "module/ModuleLifecycle.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "plantsession/PlantSession.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Distinct, searchable, valid as plain words (so the role statement takes them).
const QString kWrongLogin = QStringLiteral("Wr0ngLoginSecret77");
const QString kWrongRole = QStringLiteral("Wr0ngRoleSecret88");

class Secrets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plant = new fixtures::PlantFixture; }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }
    QStringList secrets() const { return {plant->password(), plant->rolePassword(), kWrongLogin, kWrongRole}; }

    // Runs action, collects the text of whatever it threw and every Qt
    // message on the way, and checks none holds a secret.
    void expectFailsWithoutSecrets(const char *what, const std::function<void()> &action)
    {
        reliability::MessageLog log;
        QStringList texts;
        bool threw = false;
        try {
            action();
        } catch (const std::exception &e) {
            threw = true;
            texts << QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(threw) << what << ": the failing path did not fail";
        texts << log.lines();
        for (const QString &text : texts)
            for (const QString &secret : secrets())
                EXPECT_FALSE(text.contains(secret, Qt::CaseInsensitive)) << what << ": " << text.toStdString();
    }

    inline static fixtures::PlantFixture *plant = nullptr;
};

}  // namespace

TEST_F(Secrets, DataLayerFailuresNameNoPassword)
{
    expectFailsWithoutSecrets("wrong login password", [] {
        db::Connection c;
        plant->configure(c, plant->user(), kWrongLogin);
        c.open();
    });
    expectFailsWithoutSecrets("wrong role password", [] {
        db::Connection c;
        plantsession::configure(c, {plant->path(), plant->user(), plant->password(), QString(), kWrongRole});
        c.open();
    });
    expectFailsWithoutSecrets("unknown user", [] {
        db::Connection c;
        plant->configure(c, QStringLiteral("NINGUEM"), plant->password());
        c.open();
    });
    expectFailsWithoutSecrets("missing database", [] {
        db::Connection c;
        plantsession::configure(c, {plant->directory() + QStringLiteral("/nao-existe.db"), plant->user(),
                                    plant->password(), QString(), plant->rolePassword()});
        c.open();
    });
    // Statements carrying a password in their text: refused, never echoed.
    for (const QString &sql :
         {QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + kWrongRole,
          QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + kWrongRole + QStringLiteral(" EXTRA ;;"),
          QStringLiteral("SET ROLE NAO_EXISTE IDENTIFIED BY ") + plant->rolePassword(),
          QStringLiteral("SELECT '") + plant->password() + QStringLiteral("' FROM TABELA_QUE_NAO_EXISTE"),
          QStringLiteral("ALTER USER X IDENTIFIED BY ") + kWrongLogin,
          QStringLiteral("CREATE USER X IDENTIFIED BY ") + kWrongLogin}) {
        expectFailsWithoutSecrets(sql.left(24).toUtf8().constData(), [&sql] {
            db::Connection c;
            plant->configure(c);
            db::Query q(&c);
            q.setSql(sql);
            q.execute();
        });
    }
}

// The program takes passwords only from the environment or a prompt, never
// from its command line, and prints none of them when it fails.
TEST_F(Secrets, PlantDbProgramPrintsNoPassword)
{
    const auto run = [](const QStringList &args, const QString &userPw, const QString &rolePw) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PLANTDB_PASSWORD"), userPw);
        env.insert(QStringLiteral("R211_ROLE_PASSWORD"), rolePw);
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(PLANTDB_PROGRAM), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return std::make_pair(p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()));
    };
    const QString user = plant->user();
    const QString db = plant->path();
    const std::vector<std::tuple<const char *, QStringList, QString, QString>> cases = {
        {"wrong login", {"sql", db, user, "SELECT 1 X FROM DUAL"}, kWrongLogin, plant->rolePassword()},
        {"wrong role", {"sql", db, user, "SELECT 1 X FROM DUAL"}, plant->password(), kWrongRole},
        {"refused statement", {"sql", db, user, "SET ROLE ZARKO_USER IDENTIFIED BY " + kWrongRole}, plant->password(),
         plant->rolePassword()},
        {"missing file", {"sql", db + ".nao", user, "SELECT 1 X FROM DUAL"}, plant->password(), plant->rolePassword()},
        {"unknown user", {"sql", db, "NINGUEM", "SELECT 1 X FROM DUAL"}, kWrongLogin, kWrongRole},
    };
    for (const auto &[what, args, userPw, rolePw] : cases) {
        const auto [code, output] = run(args, userPw, rolePw);
        EXPECT_NE(code, 0) << what << output.toStdString();
        for (const QString &secret : secrets())
            EXPECT_FALSE(output.contains(secret, Qt::CaseInsensitive)) << what << ": " << output.toStdString();
    }
}

// DBSyncXE's failures reach the host as exceptions: their texts and the Qt
// messages on the way hold neither the login nor the role password.
TEST_F(Secrets, ModuleConnectionFailuresNameNoPassword)
{
    module::load();
    const auto block = [](const QString &user, const QString &password) {
        return (QStringLiteral("SERVER NAME=%1\r\nUSER NAME=%2\r\nPASSWORD=%3\r\nDEFAULT COMPANY=1\r\n")
                    .arg(plant->path(), user, password))
            .toLocal8Bit();
    };
    qputenv(plantsession::kRolePasswordVariable, kWrongRole.toUtf8());
    expectFailsWithoutSecrets("DBSyncXE, wrong role", [&] { module::dbSyncXE(block(plant->user(), plant->password())); });
    qputenv(plantsession::kRolePasswordVariable, plant->rolePassword().toUtf8());
    expectFailsWithoutSecrets("DBSyncXE, wrong login", [&] { module::dbSyncXE(block(plant->user(), kWrongLogin)); });
    expectFailsWithoutSecrets("DBSyncXE, unknown user",
                              [&] { module::dbSyncXE(block(QStringLiteral("NINGUEM"), kWrongLogin)); });
    expectFailsWithoutSecrets("SetEmpresa after a failed DBSyncXE", [] { module::setEmpresa(3); });
    qputenv(plantsession::kRolePasswordVariable, QByteArray("not a plain word ") + kWrongRole.toUtf8());
    expectFailsWithoutSecrets("DBSyncXE, role password with blanks",
                              [&] { module::dbSyncXE(block(plant->user(), plant->password())); });
    qunsetenv(plantsession::kRolePasswordVariable);
    module::libExit();
    module::unload();
}
