// The module's connect rules as every program and test applies them: the
// login trimmed of blanks and control characters, the company selected, an
// unchanged login keeping its session, and a refused login leaving nothing.
#include "data/ModuleSession.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "fixtures/TinyPlant.h"

#include <gtest/gtest.h>

namespace {

double currentCompany(db::Connection &c)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("SELECT ZARKO.PKG_ZARKO.GET_EMPRESA \"E\" FROM DUAL"));
    q.open();
    return q.fieldByName("E").asFloat();
}

class ModuleSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv(plantsession::kRolePasswordVariable, plant.rolePassword().toUtf8());
        plant.addCompany(7);
    }
    void TearDown() override { qunsetenv(plantsession::kRolePasswordVariable); }

    testplant::TinyPlant plant;
};

}  // namespace

// Guards against the exporter's own trimming, which kept the control characters the host's call removes.
TEST_F(ModuleSession, LoginTrimmedOfBlanksAndControlsAsTheHostGivesIt)
{
    const QString pad = QStringLiteral("\x01\t \r\n");
    data::ModuleSession session({pad + plant.path() + pad, pad + plant.user() + QStringLiteral("\x1f"),
                                 QStringLiteral(" ") + plant.password() + QStringLiteral("\x02\r\n"), QStringLiteral("7"), QString()});
    // Guards against the widget-free session setting the module's global as a side effect.
    EXPECT_EQ(Global_Library, nullptr);
    EXPECT_EQ(session.connection().userName(), plant.user());
    EXPECT_EQ(currentCompany(session.connection()), 7.0);
}

TEST_F(ModuleSession, UnchangedLoginKeepsTheSessionAndACompanyReconnects)
{
    data::ModuleSession session({plant.path(), plant.user(), plant.password(), QString(), QString()});
    db::Connection &c = session.connection();
    EXPECT_EQ(currentCompany(c), 0.0);
    session.library().SetEmpresa(7);
    plantsession::applyConnectParameters(c, {QStringLiteral(" ") + plant.path(), plant.user(), plant.password(), QString(), QString()});
    EXPECT_TRUE(c.isOpen());
    EXPECT_EQ(currentCompany(c), 7.0);  // same session
    plantsession::applyConnectParameters(c, {plant.path(), plant.user(), plant.password(), QStringLiteral("0"), QString()});
    EXPECT_EQ(currentCompany(c), 0.0);  // a new session, the given company
}

TEST_F(ModuleSession, RefusedLoginLeavesNoLibrary)
{
    EXPECT_THROW(data::ModuleSession({plant.path(), plant.user(), QStringLiteral("wrong"), QStringLiteral("7"), QString()}),
                 db::DbError);
    EXPECT_EQ(Global_Library, nullptr);
}

// Guards against a program putting the role password into its own
// environment (inherited by any child process) to reach the session's set-up:
// given as a value, it is used instead of the setting and the environment
// stays without it.
TEST_F(ModuleSession, RolePasswordGivenAsAValue)
{
    qunsetenv(plantsession::kRolePasswordVariable);
    {
        data::ModuleSession session({plant.path(), plant.user(), plant.password(), QStringLiteral("7"),
                                     plant.rolePassword()});
        EXPECT_EQ(currentCompany(session.connection()), 7.0);
        // A new session on the same library uses the value again.
        session.connection().close();
        EXPECT_EQ(currentCompany(session.connection()), 7.0);
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet(plantsession::kRolePasswordVariable));
    // The value wins over the setting; a wrong one is refused.
    qputenv(plantsession::kRolePasswordVariable, plant.rolePassword().toUtf8());
    EXPECT_THROW(data::ModuleSession({plant.path(), plant.user(), plant.password(), QString(), QStringLiteral("errada")}),
                 db::DbError);
    EXPECT_EQ(Global_Library, nullptr);
}
