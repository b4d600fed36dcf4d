#pragma once
// The module's shared connection pointed at the hand-worked plant, as
// DBSyncXE leaves it: role on, NLS set, the default company selected.
#include "data/U_Global_Library.h"
#include "fixtures/R211HandFixture.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <memory>

namespace r211test {

class R211Session {
public:
    explicit R211Session(double company = fixtures::r211::kCompanyWithLogo)
    {
        db::sqlite::registerSqliteDriver(QStringLiteral("Ora"));
        qputenv(kRolePasswordVariable, plant.rolePassword().toUtf8());
        library = std::make_unique<TGlobal_Library>();
        Global_Library = library.get();
        db::Connection &c = library->DBXConnection;
        c.setDatabase(plant.path());
        c.setUserName(plant.user());
        c.setPassword(plant.password());
        c.setParam(QString::fromLatin1(kDefaultCompanyParam), QString::number(company));
        c.open();
    }
    ~R211Session()
    {
        library.reset();
        qunsetenv(kRolePasswordVariable);
    }

    fixtures::r211::R211HandFixture plant;
    std::unique_ptr<TGlobal_Library> library;
};

}  // namespace r211test
