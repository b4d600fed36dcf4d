#pragma once
// EXPLAIN QUERY PLAN of the module's Oracle statements as the driver
// translates them, on a plant database file: shows which index serves each
// join and filter.
#include <QString>
#include <QStringList>

namespace bench {

// The plan as an indented tree, one step per line.
QString queryPlan(const QString &databasePath, const QStringList &oracleSql);

}  // namespace bench
