#pragma once
// A ready session of the module's data module for the programs and tests
// that run the module's code without a host (r211-export, the benchmarks).
#include "data/U_Global_Library.h"
#include "plantsession/PlantSession.h"

#include <memory>

namespace data {

// A TGlobal_Library of its own, given the parameters (the host's connect
// rules, plantsession::applyConnectParameters) and opened: the session as the
// host's connection call leaves it (role enabled, NLS set, company selected).
// The role password is the parameters' value when given, else the deployment
// setting. It leaves the module's Global_Library alone: whoever runs the
// report on it hands its connection over. A failing open throws.
class ModuleSession {
public:
    explicit ModuleSession(const plantsession::ConnectParameters &parameters);
    ~ModuleSession();
    ModuleSession(const ModuleSession &) = delete;
    ModuleSession &operator=(const ModuleSession &) = delete;

    TGlobal_Library &library() { return *m_library; }
    db::Connection &connection() { return m_library->DBXConnection; }

private:
    std::unique_ptr<TGlobal_Library> m_library;
};

}  // namespace data
