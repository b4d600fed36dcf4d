// The module's connect rules as every program and test applies them: the
// login trimmed of blanks and control characters, the company selected, an
// unchanged login keeping its session, and a refused login leaving nothing.
#include "data/ModuleSession.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "TinyPlant.h"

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
        qputenv(kRolePasswordVariable, plant.rolePassword().toUtf8());
        plant.addCompany(7);
    }
    void TearDown() override { qunsetenv(kRolePasswordVariable); }

    testplant::TinyPlant plant;
};

}  // namespace

// Guards against the exporter's own trimming, which kept the control characters the host's call removes.
TEST_F(ModuleSession, LoginTrimmedOfBlanksAndControlsAsTheHostGivesIt)
{
    const QString pad = QStringLiteral("\x01\t \r\n");
    data::ModuleSession session({pad + plant.path() + pad, pad + plant.user() + QStringLiteral("\x1f"),
                                 QStringLiteral(" ") + plant.password() + QStringLiteral("\x02\r\n"), QStringLiteral("7")});
    EXPECT_EQ(Global_Library, &session.library());
    EXPECT_EQ(session.connection().userName(), plant.user());
    EXPECT_EQ(currentCompany(session.connection()), 7.0);
}

TEST_F(ModuleSession, UnchangedLoginKeepsTheSessionAndACompanyReconnects)
{
    data::ModuleSession session({plant.path(), plant.user(), plant.password(), QString()});
    db::Connection &c = session.connection();
    EXPECT_EQ(currentCompany(c), 0.0);
    session.library().SetEmpresa(7);
    data::applyConnectParameters(c, {QStringLiteral(" ") + plant.path(), plant.user(), plant.password(), QString()});
    EXPECT_TRUE(c.isOpen());
    EXPECT_EQ(currentCompany(c), 7.0);  // same session
    data::applyConnectParameters(c, {plant.path(), plant.user(), plant.password(), QStringLiteral("0")});
    EXPECT_EQ(currentCompany(c), 0.0);  // a new session, the given company
}

TEST_F(ModuleSession, RefusedLoginLeavesNoLibrary)
{
    EXPECT_THROW(data::ModuleSession({plant.path(), plant.user(), QStringLiteral("wrong"), QStringLiteral("7")}),
                 db::DbError);
    EXPECT_EQ(Global_Library, nullptr);
}
