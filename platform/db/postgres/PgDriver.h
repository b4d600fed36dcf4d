#pragma once
// The plant's server on PostgreSQL, over libpq. The connection's Database
// value is a postgresql:// URL or a libpq key=value string; the login is a
// server role. The module's Oracle SQL is translated to the server's dialect;
// SET ROLE and the package blocks become calls of the server's routines. What
// is enforced, and where, is in README.md.
#include "platform/db/Driver.h"

#include <QString>
#include <memory>

namespace db::postgres {

std::unique_ptr<Driver> makePostgresDriver();

}  // namespace db::postgres
