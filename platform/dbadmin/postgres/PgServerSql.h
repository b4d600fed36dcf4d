#pragma once
// The administrator's SQL files for a PostgreSQL plant server (sql/ beside
// this file), compiled into the administration library as a Qt resource; each
// runs as it stands with psql -f.
#include <QByteArray>
#include <QString>

namespace db::postgres {

// One of the server's .sql files from the resources, by its path under sql/
// ("gate.sql", "upgrade/1--2.sql"); PgCatalog runs them.
QByteArray serverSqlFile(const QString &name);

}  // namespace db::postgres
