#include "plantdb/PlantSummary.h"

#include "plantdb/PreparedInsert.h"
#include "plantdb/Schema.h"
#include "platform/db/sqlite/SqliteAdmin.h"

#include <sqlite3.h>

namespace plantdb {

std::vector<std::vector<QVariant>> selectRows(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        throw PlantDbError(QStringLiteral("cannot read the plant database: %1")
                               .arg(QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER: row.emplace_back(qint64(sqlite3_column_int64(stmt, i))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(stmt, i)); break;
            case SQLITE_TEXT:
                row.emplace_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                                   sqlite3_column_bytes(stmt, i)));
                break;
            case SQLITE_BLOB:
                row.emplace_back(QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)),
                                            sqlite3_column_bytes(stmt, i)));
                break;
            default: row.emplace_back(); break;
            }
        }
        rows.push_back(std::move(row));
    }
    const QString why = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw PlantDbError(QStringLiteral("cannot read the plant database: %1").arg(why).toStdString());
    return rows;
}

qint64 PlantSummary::rows(const QString &qualifiedTable) const
{
    for (const auto &[name, n] : rowsPerTable)
        if (name.compare(qualifiedTable, Qt::CaseInsensitive) == 0)
            return n;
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
    for (const Table &t : plantTables())
        s.rowsPerTable.emplace_back(t.qualifiedName(),
                                    select(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tableName(t.schema, t.name)))[0][0].toLongLong());

    const QString lines = QStringLiteral(
        "SELECT L.\"ID_LINHA_PRODUCAO\", L.\"CODIGO_EMPRESA\", L.\"DESCRICAO\", L.\"SIF\", L.\"LOCAL_PRODUCAO\","
        " L.\"ATIVA\", L.\"TIPO_PROCESSO\","
        " (SELECT COUNT(*) FROM %2 H WHERE H.\"ID_LINHA_PRODUCAO\" = L.\"ID_LINHA_PRODUCAO\")"
        " FROM %1 L ORDER BY L.\"ID_LINHA_PRODUCAO\"")
        .arg(tableName(QStringLiteral("ZARKO_PCP"), QStringLiteral("LINHA_PRODUCAO")),
             tableName(QStringLiteral("ZARKO_PEC"), QStringLiteral("HISTORICO_ABERTURA_CAMARA")));
    for (const auto &r : select(lines))
        s.lines.push_back({r[0].toLongLong(), r[1].toLongLong(), r[2].toString(), r[3], r[4], r[5].toInt(),
                           r[6].toString(), r[7].toLongLong()});

    const auto range = select(QStringLiteral("SELECT MIN(\"DATA_ABATE\"), MAX(\"DATA_ABATE\"), COUNT(DISTINCT \"DATA_ABATE\") FROM %1")
                                  .arg(tableName(QStringLiteral("ZARKO_PEC"), QStringLiteral("HISTORICO_ABERTURA_CAMARA"))));
    s.firstSlaughterDate = QDate::fromString(range[0][0].toString().left(10), QStringLiteral("yyyy-MM-dd"));
    s.lastSlaughterDate = QDate::fromString(range[0][1].toString().left(10), QStringLiteral("yyyy-MM-dd"));
    s.slaughterDays = range[0][2].toInt();
    return s;
}

}  // namespace plantdb
