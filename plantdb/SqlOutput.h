#pragma once
// What plantdb's sql command does with a statement: run it for rows or not,
// and print the rows.
#include <QString>

namespace db { class Query; }

namespace plantdb {

// True when the statement yields rows (it starts with SELECT or WITH).
bool returnsRows(const QString &statement);

// The query's remaining rows as CSV: a header of field names, then one line
// per row. Text is quoted when it holds a comma, quote or line break; dates
// read 'YYYY-MM-DD HH:MM:SS'; numbers without a fraction print as integers;
// binary values print as [BLOB n bytes].
QString toCsv(db::Query &query);

}  // namespace plantdb
