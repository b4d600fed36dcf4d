// The plant-database script loader on arbitrary scripts, against one real
// plant database in a temporary folder:
// - it loads or refuses with ScriptError, nothing else escapes;
// - a refused script leaves every plant table as it was (all empty here);
// - a loaded one inserted exactly the rows it reports (removed again after).
#include "fuzz/FuzzSupport.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"
#include "plantdb/ScriptLoader.h"
#include "plantdb/Schema.h"

#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace {

db::sqlite::SqliteAdmin &admin()
{
    static QTemporaryDir dir;
    static std::unique_ptr<db::sqlite::SqliteAdmin> a = [] {
        auto created = std::make_unique<db::sqlite::SqliteAdmin>(
            db::sqlite::SqliteAdmin::create(dir.filePath(QStringLiteral("fuzz.db"))));
        plantdb::createSchema(*created);
        return created;
    }();
    return *a;
}

qint64 rows(db::sqlite::SqliteAdmin &a, const QString &sqlTable)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT count(*) FROM ") + sqlTable).toUtf8();
    if (sqlite3_prepare_v2(a.handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        fuzz::fail("count statement", sqlTable);
    sqlite3_step(st);
    const qint64 n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

qint64 totalRows(db::sqlite::SqliteAdmin &a)
{
    qint64 n = 0;
    for (const plantdb::Table &t : plantdb::plantTables())
        n += rows(a, t.sqlName());
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto &a = admin();
    const QString script = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    plantdb::LoadResult result;
    try {
        result = plantdb::loadScript(a, script);
    } catch (const plantdb::ScriptError &) {
        fuzz::check(totalRows(a) == 0, "a refused script left rows behind", script);
        return 0;
    }
    qint64 reported = 0;
    for (const auto &[table, n] : result.rowsPerTable)
        reported += n;
    fuzz::check(reported == result.statements, "rows per table do not add up to the statements", script);
    fuzz::check(totalRows(a) == reported, "rows in the file differ from the rows reported", script);
    // Children before parents, so foreign keys never block the clean-up.
    const auto &tables = plantdb::plantTables();
    for (auto it = tables.rbegin(); it != tables.rend(); ++it)
        a.exec(QStringLiteral("DELETE FROM ") + it->sqlName());
    return 0;
}
