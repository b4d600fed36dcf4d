#pragma once
// A session on a plant database through the module's own driver, prepared the
// way the plant's programs prepare theirs: the role enabled, then the NLS
// procedure, then (optionally) the current company.
#include <QString>
#include <optional>

namespace db { class Connection; class Query; }

namespace plantdb {

struct SessionLogin {
    QString database;      // path of the plant database file
    QString user;
    QString password;
    QString rolePassword;
    std::optional<double> company;  // SET_EMPRESA after connecting
};

// Registers the driver (once) and sets the connection up; it opens on first use.
void configureSession(db::Connection &connection, const SessionLogin &login);

// True when the statement yields rows (it starts with SELECT or WITH).
bool returnsRows(const QString &statement);

// The query's remaining rows as CSV: a header of field names, then one line
// per row. Text is quoted when it holds a comma, quote or line break; dates
// read 'YYYY-MM-DD HH:MM:SS'; numbers without a fraction print as integers;
// binary values print as [BLOB n bytes].
QString toCsv(db::Query &query);

}  // namespace plantdb
