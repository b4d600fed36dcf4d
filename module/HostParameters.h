#pragma once
// Copies the host's connection parameters into the module's connection.
#include "module/ParameterBlock.h"
#include "platform/db/Connection.h"

namespace module {

inline constexpr const char *kKeyServerName = "SERVER NAME";
inline constexpr const char *kKeyUserName = "USER NAME";
inline constexpr const char *kKeyPassword = "PASSWORD";
inline constexpr const char *kKeyDefaultCompany = "DEFAULT COMPANY";

// Server, user and password are trimmed and written only when they differ from
// what the connection holds (any write closes an open connection, so an
// unchanged block keeps the session). "DEFAULT COMPANY" is written as it
// stands whenever it is non-empty, which always reconnects; an empty value
// removes the parameter.
void applyHostParameters(db::Connection &connection, const ParameterBlock &block);

}  // namespace module
