#pragma once
// The module's connect rules written once: what the host's connection call
// does with the login it is given, and a ready session for the programs and
// tests that run the module's code without a host.
#include "data/U_Global_Library.h"

#include <QString>
#include <memory>

namespace data {

struct ConnectParameters {
    QString server;
    QString user;
    QString password;
    QString company;  // "DEFAULT COMPANY" as given; empty: none (company 0)
    // The role password for a program that has it as a value (read from a
    // file): used instead of the deployment setting, and never put into the
    // process environment, where child processes would inherit it.
    QString rolePassword;
};

// Server, user and password are trimmed (textrules::trimBlanksAndControls) and written
// only when they differ from what the connection holds (any write closes an
// open connection, so an unchanged login keeps the session). The company is
// written as it stands whenever it is non-empty, which always reconnects; an
// empty one removes the parameter.
void applyConnectParameters(db::Connection &connection, const ConnectParameters &parameters);

// Global_Library created, given the parameters and opened: the session as the
// host's connection call leaves it (role enabled, NLS set, company selected).
// The role password is the parameters' value when given, else the deployment
// setting (kRolePasswordVariable). A failing open throws and leaves no
// Global_Library behind.
class ModuleSession {
public:
    explicit ModuleSession(const ConnectParameters &parameters);
    ~ModuleSession();
    ModuleSession(const ModuleSession &) = delete;
    ModuleSession &operator=(const ModuleSession &) = delete;

    TGlobal_Library &library() { return *m_library; }
    db::Connection &connection() { return m_library->DBXConnection; }

private:
    std::unique_ptr<TGlobal_Library> m_library;
};

}  // namespace data
