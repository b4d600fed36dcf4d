/*
 * Carries values between Qt and SQLite: into statement parameters, out of result columns, and
 * through the arguments and results of SQL functions. Text crosses as UTF-8 with an explicit byte
 * length. Outgoing bytes sit in local buffers, so SQLite is told to copy them.
 */
#include "platform/db/sqlite/SqliteUtil.h"
#include "platform/db/BoundValues.h"

#include <QDateTime>

namespace db::sqlite {

int bindVariant(sqlite3_stmt *stmt, int index, const QVariant &given)
{
    const QVariant value = boundValue(given);
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Bool:
        // Bool takes the integer path too: true is bound as 1, false as 0.
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        // b is destroyed on return, before the statement is stepped, so SQLite must keep its own
        // copy.
        return sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray t = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

QVariant columnVariant(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: return QVariant(columnText(stmt, i));
    case SQLITE_BLOB: {
        // SQLite owns this memory and may reuse it at the next step, so QByteArray copies it.
        const auto *p = static_cast<const char *>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(p, sqlite3_column_bytes(stmt, i)));
    }
    default: return QVariant();
    }
}

QString valueText(sqlite3_value *v)
{
    // Asking for the text first converts a number, so the byte count below measures its UTF-8
    // form: 42 gives 2.
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void resultTextOrNull(sqlite3_context *ctx, const QString &s)
{
    if (s.isEmpty())
        sqlite3_result_null(ctx);
    else
        resultText(ctx, s);
}

}  // namespace db::sqlite
