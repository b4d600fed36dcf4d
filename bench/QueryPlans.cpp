#include "bench/QueryPlans.h"

#include "platform/db/sqlite/SqliteDialect.h"

#include <QRegularExpression>
#include <map>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {
namespace {

// The plan only needs the session functions to exist; they never run here.
void noCall(sqlite3_context *ctx, int, sqlite3_value **) { sqlite3_result_null(ctx); }

// Plant tables carry their schema inside the name, so ZARKO_PEC.LOTE_ABATE yields the schema
// ZARKO_PEC and the full name as table. Tables under SYS are left out.
db::sql::ServerNames contextOf(sqlite3 *db)
{
    db::sql::ServerNames ctx;
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%.%'", -1, &stmt,
                       nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))).toUpper();
        const QString schema = name.section(QLatin1Char('.'), 0, 0);
        if (schema == QLatin1String("SYS"))
            continue;
        ctx.schemas.insert(schema);
        ctx.tables.insert(name);
    }
    sqlite3_finalize(stmt);
    return ctx;
}

}  // namespace

QString queryPlan(const QString &databasePath, const QStringList &oracleSql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and it has to be released too.
        sqlite3_close_v2(db);
        throw std::runtime_error("cannot open " + databasePath.toStdString());
    }
    const db::sql::Translation t = db::sqlite::translate(oracleSql.join(QLatin1Char('\n')), contextOf(db));
    static const QRegularExpression functionCall(QStringLiteral("\\b(ora_\\w+)\\s*\\("));
    // SQLite resolves function names while preparing, so each ora_ function in the text must be
    // registered. The -1 accepts any number of arguments.
    for (auto it = functionCall.globalMatch(t.sql); it.hasNext();)
        sqlite3_create_function_v2(db, it.next().captured(1).toUtf8().constData(), -1, SQLITE_UTF8, nullptr,
                                   noCall, nullptr, nullptr, nullptr);

    sqlite3_stmt *stmt = nullptr;
    const QByteArray sql = (QStringLiteral("EXPLAIN QUERY PLAN ") + t.sql).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        // The message belongs to the connection and is copied before the close.
        const std::string error = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        throw std::runtime_error(error);
    }
    std::map<int, int> depth;  // step id -> indentation
    QString out;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int id = sqlite3_column_int(stmt, 0);
        const int parent = sqlite3_column_int(stmt, 1);
        // Parent 0 marks a top-level step. Step 2 under 0 gets level 0 and two spaces; step 5
        // under 2 gets level 1 and four.
        const int level = parent == 0 ? 0 : depth[parent] + 1;
        depth[id] = level;
        out += QString(2 * (level + 1), QLatin1Char(' '))
               + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3))) + QLatin1Char('\n');
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return out;
}

}  // namespace bench
