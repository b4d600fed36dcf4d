#pragma once
// The module's shared connection pointed at the hand-worked plant, as
// DBSyncXE leaves it: role on, NLS set, the default company selected.
#include "data/ModuleSession.h"
#include "fixtures/R211HandFixture.h"

#include <memory>

namespace r211test {

class R211Session {
public:
    explicit R211Session(double company = fixtures::r211::kCompanyWithLogo)
    {
        qputenv(kRolePasswordVariable, plant.rolePassword().toUtf8());
        session = std::make_unique<data::ModuleSession>(
            data::ConnectParameters{plant.path(), plant.user(), plant.password(), QString::number(company)});
        library = &session->library();
    }
    ~R211Session()
    {
        session.reset();
        qunsetenv(kRolePasswordVariable);
    }

    fixtures::r211::R211HandFixture plant;
    std::unique_ptr<data::ModuleSession> session;
    TGlobal_Library *library = nullptr;
};

}  // namespace r211test
