/*
 * Reads the figures of a plant summary: the row count of each plant table, the production lines
 * with their history counts, and the range of slaughter dates. The work is done once, in the
 * summarize that takes a select function and a table-naming function, so the same queries serve
 * both kinds of server. The overload for SqliteAdmin supplies selectRows and sqlTableName. A
 * failed read there is thrown as a PlantDbError.
 */
#include "plantdb/PlantSummary.h"

#include "plantdb/PreparedInsert.h"
#include "plantdb/Schema.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteUtil.h"

#include <sqlite3.h>

namespace plantdb {

namespace {
// The server's error for a failed read ("cannot read the plant database: ORA-00942: ...").
PlantDbError readError(sqlite3 *db)
{
    // SQLite keeps only the latest error of a handle, so this must run before another call on the
    // same handle replaces it.
    const db::DbError why = db::sqlite::sqliteError(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    return PlantDbError(QStringLiteral("cannot read the plant database: %1").arg(why.message()).toStdString());
}
}  // namespace

std::vector<std::vector<QVariant>> selectRows(sqlite3 *db, const QString &sql)
{
    db::sqlite::StmtHandle stmt;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), stmt.out(), nullptr) != SQLITE_OK)
        throw readError(db);
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::vector<QVariant> row;
        for (int i = 0; i < sqlite3_column_count(stmt.get()); ++i)
            row.push_back(db::sqlite::columnVariant(stmt.get(), i));
        rows.push_back(std::move(row));
    }
    // The loop ends on any code other than SQLITE_ROW, and only SQLITE_DONE means that all rows
    // were read. Without this test an error halfway would pass for a shorter result.
    if (rc != SQLITE_DONE)
        throw readError(db);
    return rows;
}

qint64 PlantSummary::rows(const QString &qualifiedTable) const
{
    for (const auto &[name, n] : rowsPerTable)
        if (name.compare(qualifiedTable, Qt::CaseInsensitive) == 0)
            return n;
    // -1 means the summary has no such table, as distinct from 0 for an empty one.
    return -1;
}

PlantSummary summarize(db::sqlite::SqliteAdmin &admin)
{
    sqlite3 *db = admin.handle();
    return summarize([db](const QString &sql) { return selectRows(db, sql); }, sqlTableName);
}

PlantSummary summarize(const std::function<std::vector<std::vector<QVariant>>(const QString &)> &select,
                       const std::function<QString(const QString &, const QString &)> &tableName)
{
    PlantSummary s;
    // An aggregate without GROUP BY yields exactly one row, even on an empty table, so [0][0] is
    // there to read.
    for (const Table &t : plantTables())
        s.rowsPerTable.emplace_back(t.qualifiedName(),
                                    select(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tableName(t.schema, t.name)))[0][0].toLongLong());

    // The inner count is taken per line, so a line without history still appears, with 0. The
    // columns are read by position below: a change to this list must be matched in the r[0] to
    // r[7] that follow.
    const QString lines = QStringLiteral(
        "SELECT L.\"ID_LINHA_PRODUCAO\", L.\"CODIGO_EMPRESA\", L.\"DESCRICAO\", L.\"SIF\", L.\"LOCAL_PRODUCAO\","
        " L.\"ATIVA\", L.\"TIPO_PROCESSO\","
        " (SELECT COUNT(*) FROM %2 H WHERE H.\"ID_LINHA_PRODUCAO\" = L.\"ID_LINHA_PRODUCAO\")"
        " FROM %1 L ORDER BY L.\"ID_LINHA_PRODUCAO\"")
        .arg(tableName(QStringLiteral("ZARKO_PCP"), QStringLiteral("LINHA_PRODUCAO")),
             tableName(QStringLiteral("ZARKO_PEC"), QStringLiteral("HISTORICO_ABERTURA_CAMARA")));
    // r[3] and r[4] are passed on as QVariant, so a null stays a null; converting them here would
    // turn it into an empty or zero value.
    for (const auto &r : select(lines))
        s.lines.push_back({r[0].toLongLong(), r[1].toLongLong(), r[2].toString(), r[3], r[4], r[5].toInt(),
                           r[6].toString(), r[7].toLongLong()});

    const auto range = select(QStringLiteral("SELECT MIN(\"DATA_ABATE\"), MAX(\"DATA_ABATE\"), COUNT(DISTINCT \"DATA_ABATE\") FROM %1")
                                  .arg(tableName(QStringLiteral("ZARKO_PEC"), QStringLiteral("HISTORICO_ABERTURA_CAMARA"))));
    // The first ten characters are the date: "2024-03-05 00:00:00" gives 2024-03-05. On an empty
    // table MIN and MAX are null, so both dates come out invalid and the day count is 0.
    s.firstSlaughterDate = QDate::fromString(range[0][0].toString().left(10), QStringLiteral("yyyy-MM-dd"));
    s.lastSlaughterDate = QDate::fromString(range[0][1].toString().left(10), QStringLiteral("yyyy-MM-dd"));
    s.slaughterDays = range[0][2].toInt();
    return s;
}

}  // namespace plantdb
