#pragma once
// Driver statements of the SQLite session: a translated SQL statement, an
// anonymous block run in C++, and SET ROLE. Each holds the session core, so
// it stays safely destructible after the session object is gone.
#include "platform/db/Driver.h"
#include "platform/db/sqlite/SessionCore.h"

#include <memory>

namespace db::sqlite {

std::unique_ptr<DriverStatement> makeStatement(const std::shared_ptr<SessionCore> &core, const QString &oracleSql);

}  // namespace db::sqlite
