#pragma once
// The module's shared connection pointed at the hand-worked plant, as
// DBSyncXE leaves it: role on, NLS set, the default company selected; and
// Global_Library pointing at it, as the module's load leaves it, for the
// report window (which reads the module's connection).
#include "data/ModuleSession.h"
#include "fixtures/R211HandFixture.h"

#include <memory>

namespace r211test {

class R211Session {
public:
    explicit R211Session(double company = fixtures::r211::kCompanyWithLogo)
    {
        qputenv(plantsession::kRolePasswordVariable, plant.rolePassword().toUtf8());
        session = std::make_unique<data::ModuleSession>(
            plantsession::ConnectParameters{plant.path(), plant.user(), plant.password(), QString::number(company)});
        library = &session->library();
        Global_Library = library;
    }
    ~R211Session()
    {
        session.reset();  // clears Global_Library
        qunsetenv(plantsession::kRolePasswordVariable);
    }

    fixtures::r211::R211HandFixture plant;
    std::unique_ptr<data::ModuleSession> session;
    TGlobal_Library *library = nullptr;
};

}  // namespace r211test
