#pragma once
// Loads a script of INSERT statements into a plant database:
//   INSERT INTO <SCHEMA>.<TABLE> (col, ...) VALUES (value, ...);
// Values are numbers, 'strings' ('' inside for a quote), NULL, and dates
// written 'YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS'. Tables and columns must be
// the plant's; values are bound as parameters. The whole script is one
// transaction: any error loads nothing.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>
#include <map>
#include <stdexcept>

namespace db::sqlite { class SqliteAdmin; }

namespace plantdb {

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const QString &what);
    int line() const { return m_line; }

private:
    int m_line;
};

struct LoadResult {
    int statements = 0;
    std::map<QString, int> rowsPerTable;  // "SCHEMA.TABLE" -> rows inserted
};

LoadResult loadScript(db::sqlite::SqliteAdmin &admin, const QString &script,
                      const std::function<void(qint64 done, qint64 total)> &progress = {});

// The same on any plant database: `insertRow` inserts one row (throwing
// PlantDbError when the database refuses it), inside a transaction that
// `begin`/`commit`/`rollback` run.
struct Table;

struct ScriptTarget {
    std::function<void()> begin, commit, rollback;
    std::function<void(const Table &, const QStringList &, const std::vector<QVariant> &)> insertRow;
    // Told the rows inserted of the script's total as the load goes; may be empty.
    std::function<void(qint64 done, qint64 total)> progress;
};
LoadResult loadScript(const ScriptTarget &target, const QString &script);
// Reads the file as UTF-8 (a file that cannot be read is a ScriptError of line 0).
QString readScriptFile(const QString &path);
// Reads the file as UTF-8. A file that cannot be read is a ScriptError of line 0.
LoadResult loadScriptFile(db::sqlite::SqliteAdmin &admin, const QString &path,
                          const std::function<void(qint64 done, qint64 total)> &progress = {});

}  // namespace plantdb
