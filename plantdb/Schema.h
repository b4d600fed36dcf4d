#pragma once
// The plant database's tables: what the report reads, plus the per-user
// company permissions behind ZARKO.PERMISSAO_EMPRESA. Declared types follow the
// plant server (NUMBER(p[,s]), VARCHAR2(n), DATE, BLOB) so result columns carry
// the same source types as they do there.
#include <QString>
#include <QStringList>
#include <vector>

namespace db::sqlite { class SqliteAdmin; }

namespace plantdb {

enum class ColumnKind { Number, Text, Date, Blob };

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Number;
    int precision = 0;   // NUMBER(p,s)
    int scale = 0;
    int length = 0;      // VARCHAR2(n)
    bool notNull = false;

    QString declaredType() const;
};

struct ForeignKey {
    QStringList columns;
    QString refSchema;
    QString refTable;
    QStringList refColumns;
};

struct Index {
    QString name;
    QStringList columns;
};

struct Table {
    QString schema;
    QString name;
    std::vector<Column> columns;
    QStringList primaryKey;
    std::vector<ForeignKey> foreignKeys;
    std::vector<Index> indexes;

    QString qualifiedName() const { return schema + QLatin1Char('.') + name; }
    // The table's name in the file, quoted for SQLite.
    QString sqlName() const;
    // Column by name, ignoring case; nullptr when the table has none.
    const Column *column(const QString &columnName) const;
};

// Every table of the plant database, parents before children.
const std::vector<Table> &plantTables();
// Table by schema and name, ignoring case; nullptr when unknown.
const Table *findTable(const QString &schema, const QString &name);

// A double-quoted identifier (db::quoteIdentifier).
QString quoteIdent(const QString &name);
// The stored, quoted SQLite name of a plant table (schema and name).
QString sqlTableName(const QString &schema, const QString &table);

// Creates every table and index in a fresh plant database.
void createSchema(db::sqlite::SqliteAdmin &admin);
// Refreshes the planner's statistics (after bulk loads).
void analyze(db::sqlite::SqliteAdmin &admin);

}  // namespace plantdb
