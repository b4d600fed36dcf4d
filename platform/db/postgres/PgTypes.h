#pragma once
// Result columns and values of the PostgreSQL server in the data layer's
// terms. A column's server type is told as the plant server's declared type
// (numeric(p,s) NUMBER(p,s), computed integers an unconstrained NUMBER,
// timestamp DATE, varchar(n) VARCHAR2(n), bytea BLOB), which
// db::columnOfType maps to a data type as for every driver.
#include "platform/db/Driver.h"

#include <libpq-fe.h>

namespace db::postgres {

ColumnInfo columnInfo(const PGresult *result, int column);
// The value of a cell in the column's natural Qt form (double, QString,
// QDateTime in local time, QByteArray) or a null QVariant.
QVariant cellValue(const PGresult *result, int row, int column, DataType sourceType);

}  // namespace db::postgres
