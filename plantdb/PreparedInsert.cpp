/*
 * Compiles one INSERT for a table and a fixed column list, then runs it again for each row. The
 * constructor checks the names against the schema and prepares the statement, insert() binds and
 * steps it, and the destructor finalizes it. The connection is borrowed, so it must stay open as
 * long as the object lives.
 */
#include "plantdb/PreparedInsert.h"

#include "plantdb/Schema.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteUtil.h"

#include <QDateTime>
#include <sqlite3.h>

namespace plantdb {

PreparedInsert::PreparedInsert(sqlite3 *db, const Table &table, const QStringList &columns)
    : m_db(db), m_columnCount(int(columns.size())), m_tableName(table.qualifiedName())
{
    QStringList names, placeholders;
    for (int i = 0; i < columns.size(); ++i) {
        const Column *c = table.column(columns[i]);
        if (!c)
            throw PlantDbError(QStringLiteral("%1 has no column %2").arg(m_tableName, columns[i]).toStdString());
        // The look-up ignores case, so the SQL takes the schema's spelling, not the caller's.
        names << quoteIdent(c->name);
        // SQLite numbers parameters from 1: two columns give VALUES (?1, ?2), matching the i + 1
        // in insert().
        placeholders << QStringLiteral("?%1").arg(i + 1);
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table.sqlName(), names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))
                               .toUtf8();
    if (sqlite3_prepare_v3(m_db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK)
        throw PlantDbError(QStringLiteral("cannot prepare the insert into %1: %2")
                               .arg(m_tableName, QString::fromUtf8(sqlite3_errmsg(m_db)))
                               .toStdString());
}

PreparedInsert::~PreparedInsert() { sqlite3_finalize(m_stmt); }

void PreparedInsert::insert(const std::vector<QVariant> &values)
{
    if (int(values.size()) != m_columnCount)
        throw PlantDbError("insert: value count differs from column count");
    // A statement that has been stepped takes no new bindings until it is reset.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    // The driver's binding: the rule of bound values every driver follows.
    for (int i = 0; i < m_columnCount; ++i)
        db::sqlite::bindVariant(m_stmt, i + 1, values[size_t(i)]);
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE) {
        // The server's error, as the PostgreSQL loader reports it.
        const db::DbError why = db::sqlite::sqliteError(sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
        // Ends the failed run, so the statement does not stay active; the error has been read
        // already.
        sqlite3_reset(m_stmt);
        throw PlantDbError(QStringLiteral("insert into %1 refused: %2").arg(m_tableName, why.message()).toStdString());
    }
}

}  // namespace plantdb
