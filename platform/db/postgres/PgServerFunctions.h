#pragma once
// The plant server's arithmetic and date functions, created on the server with
// the catalog (schema sys_catalog), so that statements keep their meaning:
// dates plus or minus days, a date minus a date in days, TRUNC and ROUND of
// dates and numbers. Their SQL is sql/server_functions.sql, compiled into the
// programs as a Qt resource.
#include <QByteArray>
#include <QString>

namespace db::postgres {

// SQL that creates them; run by the administrator in the catalog's transaction.
QByteArray serverFunctionsSql();

// One of the server's .sql files (sql/ beside this file) from the resources.
QByteArray serverSqlFile(const QString &name);

}  // namespace db::postgres
