#include "plantdb/PreparedInsert.h"

#include "plantdb/Schema.h"
#include "platform/db/ServerValues.h"
#include "platform/db/sqlite/SqliteDriver.h"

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
        names << quoteIdent(c->name);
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
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    for (int i = 0; i < m_columnCount; ++i) {
        const QVariant &v = values[size_t(i)];
        const int slot = i + 1;
        if (v.isNull() || !v.isValid()) {
            sqlite3_bind_null(m_stmt, slot);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            sqlite3_bind_int64(m_stmt, slot, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(m_stmt, slot, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            sqlite3_bind_blob64(m_stmt, slot, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            const QByteArray text = db::boundValue(db::ParamType::Date, v).toString().toUtf8();
            sqlite3_bind_text64(m_stmt, slot, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default: {
            // Text; the empty string is NULL on the plant server.
            const QByteArray text = v.toString().toUtf8();
            if (text.isEmpty())
                sqlite3_bind_null(m_stmt, slot);
            else
                sqlite3_bind_text64(m_stmt, slot, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_reset(m_stmt);
        throw PlantDbError(QStringLiteral("insert into %1 refused: %2").arg(m_tableName, why).toStdString());
    }
}

}  // namespace plantdb
