#pragma once
// Copies the host's connection parameters into the module's connection.
#include "module/ParameterBlock.h"
#include "platform/db/Connection.h"

namespace module {

inline constexpr const char *kKeyServerName = "SERVER NAME";
inline constexpr const char *kKeyUserName = "USER NAME";
inline constexpr const char *kKeyPassword = "PASSWORD";
inline constexpr const char *kKeyDefaultCompany = "DEFAULT COMPANY";

// The block's server, user, password and "DEFAULT COMPANY" through the
// plant session's connect rules (plantsession::applyConnectParameters).
void applyHostParameters(db::Connection &connection, const ParameterBlock &block);

}  // namespace module
