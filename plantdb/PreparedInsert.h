#pragma once
// One INSERT prepared once and run for many rows: the bulk path of the demo
// generator, the script loader and the test fixtures. Values are always bound,
// never written into the SQL text.
#include "plantdb/DemoData.h"

#include <QStringList>
#include <QVariant>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plantdb {

struct Table;

// A failure reading or writing the plant database, with the server's error.
class PlantDbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreparedInsert : public RowSink {
public:
    // Columns by name; each must belong to the table.
    PreparedInsert(sqlite3 *db, const Table &table, const QStringList &columns);
    ~PreparedInsert() override;
    PreparedInsert(const PreparedInsert &) = delete;
    PreparedInsert &operator=(const PreparedInsert &) = delete;

    // One row, values in column order. A null or invalid QVariant and an empty
    // string insert NULL; QDate/QDateTime insert the canonical date text.
    void insert(const std::vector<QVariant> &values) override;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    int m_columnCount;
    QString m_tableName;
};

}  // namespace plantdb
