#pragma once
// What a plant database holds, for `plantdb check`: rows per table, the
// production lines, and the range of slaughter dates with chamber openings.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

struct sqlite3;

namespace db::sqlite { class SqliteAdmin; }

namespace plantdb {

struct LineSummary {
    qint64 id = 0;
    qint64 company = 0;
    QString descricao;
    QVariant sif;
    QVariant localProducao;
    int ativa = 0;
    QString tipoProcesso;
    qint64 openings = 0;
};

struct PlantSummary {
    std::vector<std::pair<QString, qint64>> rowsPerTable;  // in schema order
    std::vector<LineSummary> lines;
    QDate firstSlaughterDate;  // invalid when there is no opening
    QDate lastSlaughterDate;
    int slaughterDays = 0;

    qint64 rows(const QString &qualifiedTable) const;
};

PlantSummary summarize(db::sqlite::SqliteAdmin &admin);
// The same on any plant database: `select` runs a query without parameters,
// `tableName` gives a plant table's name as the query must write it.
PlantSummary summarize(const std::function<std::vector<std::vector<QVariant>>(const QString &)> &select,
                       const std::function<QString(const QString &schema, const QString &table)> &tableName);

// Rows of a plain SQLite query (no parameters), values as Qt variants.
std::vector<std::vector<QVariant>> selectRows(sqlite3 *db, const QString &sql);

}  // namespace plantdb
