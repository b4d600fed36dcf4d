/*
 * Looks up four named values in the host's parameter block and hands them by position to the plant
 * session's connect rules; a key the block lacks goes on as an empty string, like the role
 * password.
 */
#include "module/HostParameters.h"

#include "plantsession/PlantSession.h"

namespace module {

void applyHostParameters(db::Connection &connection, const ParameterBlock &block)
{
    plantsession::applyConnectParameters(connection, {block.value(QLatin1String(kKeyServerName)),
                                                      block.value(QLatin1String(kKeyUserName)),
                                                      block.value(QLatin1String(kKeyPassword)),
                                                      block.value(QLatin1String(kKeyDefaultCompany)),
                                                      QString()});  // the role password: the deployment's
}

}  // namespace module
