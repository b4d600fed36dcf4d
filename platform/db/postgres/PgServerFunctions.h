#pragma once
// The plant server's arithmetic and date functions, created on the server with
// the catalog (schema sys_catalog), so that statements keep their meaning:
// dates plus or minus days, a date minus a date in days, TRUNC and ROUND of
// dates and numbers.

namespace db::postgres {

// SQL that creates them; run by the administrator in the catalog's transaction.
const char *serverFunctionsSql();

}  // namespace db::postgres
