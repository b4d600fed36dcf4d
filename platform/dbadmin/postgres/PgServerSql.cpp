/*
 * Reads a server SQL file whole from the compiled-in resources.
 */
#include "platform/dbadmin/postgres/PgServerSql.h"

#include <QFile>
#include <stdexcept>

namespace db::postgres {

QByteArray serverSqlFile(const QString &name)
{
    // "upgrade/1--2.sql" becomes ":/r211/dbadmin/postgres/upgrade/1--2.sql".
    QFile f(QStringLiteral(":/r211/dbadmin/postgres/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::logic_error("server SQL file missing from the program's resources: " + name.toStdString());
    return f.readAll();
}

}  // namespace db::postgres
