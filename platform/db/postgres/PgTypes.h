#pragma once
// Result columns and values of the PostgreSQL server in the data layer's
// terms, with the same rules as the SQLite driver: NUMBER(p,s) with s > 0 is
// FmtBcd(p, s), NUMBER(p) up to 18 digits Bcd(p, 0), wider or unconstrained
// numbers and computed integers FmtBcd(38, 0), DATE (timestamp) DateTime,
// VARCHAR2(n) String of size n, BLOB (bytea) Blob.
#include "platform/db/Driver.h"

#include <libpq-fe.h>

namespace db::postgres {

ColumnInfo columnInfo(const PGresult *result, int column);
// The value of a cell in the column's natural Qt form (double, QString,
// QDateTime in local time, QByteArray) or a null QVariant.
QVariant cellValue(const PGresult *result, int row, int column, DataType sourceType);

}  // namespace db::postgres
