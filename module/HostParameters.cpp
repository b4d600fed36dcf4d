#include "module/HostParameters.h"

#include "platform/text/TextRules.h"

namespace module {

void applyHostParameters(db::Connection &connection, const ParameterBlock &block)
{
    const QString server = textrules::trimBlanksAndControls(block.value(QLatin1String(kKeyServerName)));
    const QString user = textrules::trimBlanksAndControls(block.value(QLatin1String(kKeyUserName)));
    const QString password = textrules::trimBlanksAndControls(block.value(QLatin1String(kKeyPassword)));
    if (connection.database() != server)
        connection.setDatabase(server);
    if (connection.userName() != user)
        connection.setUserName(user);
    if (connection.password() != password)
        connection.setPassword(password);

    const QString company = block.value(QLatin1String(kKeyDefaultCompany));
    if (company.isEmpty())
        connection.removeParam(QLatin1String(kKeyDefaultCompany));
    else
        connection.setParam(QLatin1String(kKeyDefaultCompany), company);
}

}  // namespace module
