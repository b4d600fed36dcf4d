#include "data/ModuleSession.h"

#include "platform/text/TextRules.h"

namespace data {

void applyConnectParameters(db::Connection &connection, const ConnectParameters &parameters)
{
    const QString server = textrules::trimBlanksAndControls(parameters.server);
    const QString user = textrules::trimBlanksAndControls(parameters.user);
    const QString password = textrules::trimBlanksAndControls(parameters.password);
    if (connection.database() != server)
        connection.setDatabase(server);
    if (connection.userName() != user)
        connection.setUserName(user);
    if (connection.password() != password)
        connection.setPassword(password);

    if (parameters.company.isEmpty())
        connection.removeParam(QLatin1String(kDefaultCompanyParam));
    else
        connection.setParam(QLatin1String(kDefaultCompanyParam), parameters.company);
}

ModuleSession::ModuleSession(const ConnectParameters &parameters)
    : m_library(std::make_unique<TGlobal_Library>())
{
    Global_Library = m_library.get();
    try {
        applyConnectParameters(m_library->DBXConnection, parameters);
        m_library->setRolePassword(parameters.rolePassword);
        m_library->DBXConnection.open();
    } catch (...) {
        m_library.reset();  // clears Global_Library
        throw;
    }
}

ModuleSession::~ModuleSession() = default;

}  // namespace data
