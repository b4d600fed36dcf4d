/*
 * Stores session settings as rows keyed by name.
 */
#include "platform/dbadmin/postgres/PgSessionSettings.h"

#include "platform/dbadmin/postgres/PgAdmin.h"

namespace db::postgres {

void PgSessionSettings::set(const QString &name, const QString &value)
{
    // Setting a name twice keeps one row with the second value, which needs name to be unique.
    m_admin.exec(QStringLiteral("INSERT INTO sys_catalog.session_settings (name, value) VALUES ($1, $2)"
                                " ON CONFLICT (name) DO UPDATE SET value = excluded.value"),
                 {name, value});
}

}  // namespace db::postgres
