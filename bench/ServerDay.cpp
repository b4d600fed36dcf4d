/*
 * Picks, with one query on a PostgreSQL plant database, the active line of process type M with the
 * most openings on a day, and returns it as the report's parameters.
 */
#include "bench/ServerDay.h"

#include "platform/dbadmin/postgres/PgAdmin.h"

#include <stdexcept>

namespace bench {

ReportDay busiestServerLine(const QString &target, const QDate &date)
{
    using db::postgres::PgAdmin;
    PgAdmin admin(target);
    // Equal counts go to the lower line id, so repeated runs on the same data measure the same
    // line.
    const auto rows = admin.select(
        QStringLiteral("SELECT h.\"ID_LINHA_PRODUCAO\", l.\"CODIGO_EMPRESA\", count(*) FROM %1 h JOIN %2 l"
                       " ON l.\"ID_LINHA_PRODUCAO\" = h.\"ID_LINHA_PRODUCAO\" WHERE h.\"DATA_ABATE\" = $1"
                       " AND l.\"ATIVA\" = 1 AND l.\"TIPO_PROCESSO\" = 'M' GROUP BY 1, 2 ORDER BY 3 DESC, 1 LIMIT 1")
            .arg(PgAdmin::storedTableName(QStringLiteral("ZARKO_PEC"), QStringLiteral("HISTORICO_ABERTURA_CAMARA")),
                 PgAdmin::storedTableName(QStringLiteral("ZARKO_PCP"), QStringLiteral("LINHA_PRODUCAO"))),
        {date.startOfDay()});
    if (rows.empty())
        throw std::runtime_error("no openings on the day");
    return {rows[0][0].toLongLong(), rows[0][1].toLongLong(), date, rows[0][2].toInt()};
}

}  // namespace bench
