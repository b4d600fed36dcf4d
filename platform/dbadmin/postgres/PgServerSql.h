#pragma once
// The administrator's SQL files for a PostgreSQL plant server (sql/ beside
// this file), compiled into the administration library as a Qt resource; each
// runs as it stands with psql -f.
#include <QByteArray>
#include <QString>

namespace db::postgres {

// The plant server's arithmetic and date functions (server_functions.sql),
// created with the catalog so that statements keep their meaning: dates plus
// or minus days, a date minus a date in days, TRUNC and ROUND of dates and
// numbers. Run by the administrator in the catalog's transaction.
QByteArray serverFunctionsSql();

// One of the server's .sql files from the resources.
QByteArray serverSqlFile(const QString &name);

}  // namespace db::postgres
