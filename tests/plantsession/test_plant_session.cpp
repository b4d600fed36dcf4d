// The plant session as every program sets it up: the role statement, the
// company text both ways, and a program's connection (plantsession::configure)
// on a real plant: login trimmed, role from the value, company only when given.
#include "fixtures/PlantFixture.h"
#include "plantsession/PlantSession.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

QVariant currentCompany(db::Connection &c)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("SELECT ZARKO.PKG_ZARKO.GET_EMPRESA \"E\" FROM DUAL"));
    q.open();
    return q.fieldByName(QStringLiteral("E")).value();
}

int companyRows(db::Connection &c)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("SELECT COUNT(*) \"N\" FROM ZARKO_FIS.EMPRESA"));
    q.open();  // readable only with the role on
    return int(q.fieldByName(QStringLiteral("N")).asInteger());
}

}  // namespace

TEST(RoleStatement, OnlyAPlainWordPasswordGoesIntoTheStatement)
{
    EXPECT_EQ(plantsession::roleStatement("Papel_$#9"), "SET ROLE ZARKO_USER IDENTIFIED BY Papel_$#9");
    for (const char *bad : {"", "a b", "x; DROP", "pw\"", "linha\nnova", "ação123"}) {
        try {
            plantsession::roleStatement(QString::fromUtf8(bad));
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.code(), db::ora::MissingOrInvalidRolePassword);
            if (qstrlen(bad) > 0) {
                EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(bad)));
            }
        }
    }
}

// Guards against a company code written in one notation and read in another
// (a fraction, or thousands, changing value on the way through DEFAULT COMPANY).
TEST(CompanyText, ReadsBackAsTheSameCodeInEveryLocale)
{
    const QLocale before;
    for (const QLocale &locale : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c(),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        for (const double code : {0.0, 7.0, 12.5, -3.0, 1234.0, 1234567.0, 0.25}) {
            const QString text = plantsession::companyText(code);
            EXPECT_EQ(plantsession::parseCompanyCode(text), code)
                << locale.name().toStdString() << ": " << text.toStdString();
        }
    }
    QLocale::setDefault(before);
}

class ProgramSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        qunsetenv(plantsession::kRolePasswordVariable);
        plant.addCompany(1, QStringLiteral("1940"), QStringLiteral("Campo Grande"), QStringLiteral("MS"));
        plant.addCompany(2, QStringLiteral("2001"), QStringLiteral("Dourados"), QStringLiteral("MS"));
    }
    plantsession::ConnectParameters login(const QString &company = {}) const
    {
        return {plant.path(), plant.user(), plant.password(), company, plant.rolePassword()};
    }

    fixtures::PlantFixture plant;
};

TEST_F(ProgramSession, RoleOnAndTheCompanySelectedOnlyWhenGiven)
{
    struct Case {
        QString company;
        QVariant expected;  // null: no company selected
    };
    for (const Case &c : {Case{QString(), QVariant()}, Case{QStringLiteral("2"), QVariant(2.0)},
                          Case{plantsession::companyText(1), QVariant(1.0)}}) {
        SCOPED_TRACE(c.company.toStdString());
        db::Connection connection;
        plantsession::configure(connection, login(c.company));
        EXPECT_EQ(companyRows(connection), 2);
        const QVariant company = currentCompany(connection);
        EXPECT_EQ(company.isNull(), c.expected.isNull());
        if (!c.expected.isNull()) {
            EXPECT_EQ(company.toDouble(), c.expected.toDouble());
        }
        // A new session runs the same set-up again.
        connection.close();
        EXPECT_EQ(companyRows(connection), 2);
    }
}

// Guards against a program's own copy of the set-up that skipped the host's
// trimming of the login.
TEST_F(ProgramSession, LoginTrimmedAsTheModuleTrimsIt)
{
    const QString pad = QStringLiteral("\x01\t \r\n");
    db::Connection connection;
    plantsession::configure(connection, {pad + plant.path() + pad, pad + plant.user() + QStringLiteral("\x1f"),
                                         QStringLiteral(" ") + plant.password() + QStringLiteral("\x02\r\n"),
                                         QString(), plant.rolePassword()});
    EXPECT_EQ(connection.userName(), plant.user());
    EXPECT_EQ(companyRows(connection), 2);
}

TEST_F(ProgramSession, RolePasswordFromTheValueElseTheSetting)
{
    {
        db::Connection connection;
        plantsession::configure(connection, {plant.path(), plant.user(), plant.password(), QString(), QString()});
        try {
            connection.open();
            FAIL() << "a session without any role password opened";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.code(), db::ora::MissingOrInvalidRolePassword);
        }
    }
    qputenv(plantsession::kRolePasswordVariable, plant.rolePassword().toUtf8());
    {
        db::Connection connection;
        plantsession::configure(connection, {plant.path(), plant.user(), plant.password(), QString(), QString()});
        EXPECT_EQ(companyRows(connection), 2);
    }
    {
        // The value wins over the setting.
        db::Connection connection;
        plantsession::configure(connection,
                                {plant.path(), plant.user(), plant.password(), QString(), QStringLiteral("Errada_123")});
        EXPECT_THROW(connection.open(), db::DbError);
    }
    qunsetenv(plantsession::kRolePasswordVariable);
}
