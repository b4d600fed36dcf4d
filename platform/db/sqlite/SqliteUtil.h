#pragma once
// Small helpers over the SQLite C API shared by the driver and SqliteAdmin:
// an owning statement handle, the conversion of Qt values to bindings, and
// the text of a function's argument and result.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <sqlite3.h>

namespace db::sqlite {

// Finalizes on destruction.
class StmtHandle {
public:
    StmtHandle() = default;
    explicit StmtHandle(sqlite3_stmt *s) : m_stmt(s) {}
    ~StmtHandle() { sqlite3_finalize(m_stmt); }
    StmtHandle(const StmtHandle &) = delete;
    StmtHandle &operator=(const StmtHandle &) = delete;
    StmtHandle(StmtHandle &&o) noexcept : m_stmt(o.m_stmt) { o.m_stmt = nullptr; }
    sqlite3_stmt *get() const { return m_stmt; }
    sqlite3_stmt **out() { return &m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Binds a Qt value as db::boundValue gives it: NULL (also for an empty text),
// dates as the date text, numbers, text, bytes.
int bindVariant(sqlite3_stmt *stmt, int index, const QVariant &value);

// Reads column i in its storage class (integer -> qint64, real -> double,
// text -> QString, blob -> QByteArray, NULL -> null QVariant).
QVariant columnVariant(sqlite3_stmt *stmt, int i);

inline QString columnText(sqlite3_stmt *stmt, int i)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt, i)) : QString();
}

// A function argument's text (a null QString for NULL).
QString valueText(sqlite3_value *v);
// A function's text result as it is: '' stays an empty text.
void resultText(sqlite3_context *ctx, const QString &s);
// A function's text result by the server's rule: '' is NULL (the server has
// no empty string).
void resultTextOrNull(sqlite3_context *ctx, const QString &s);

}  // namespace db::sqlite
