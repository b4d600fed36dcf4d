#pragma once
// A column type as the plant server declares it, and the result column
// every driver reports for it.
#include "platform/db/Driver.h"

#include <QString>
#include <optional>

namespace db {

// A column type as the server declares it: "NUMBER(10,2)" is base NUMBER,
// precision 10, scale 2.
struct DeclaredType {
    QString base;                  // upper case, no blanks
    std::optional<int> precision;  // none for an unconstrained NUMBER
    int scale = 0;
};
// Reads a declared type's text ("number( 10 , 2 )", "VARCHAR2(40)", "DATE").
DeclaredType parseDeclaredType(const QString &declared);
// A result column of a declared type: NUMBER (NUMERIC, DECIMAL) without a
// precision is FmtBcd(38, 0), with a scale or more than 18 digits FmtBcd(p, s),
// else Bcd(p, 0); INTEGER (INT) Int64; REAL, FLOAT, DOUBLE and BINARY_DOUBLE
// Double; DATE and TIMESTAMP DateTime; BLOB, RAW and LONG RAW Blob; anything
// else String, whose size is the precision written (VARCHAR2(40): 40).
ColumnInfo columnOfType(const QString &name, const DeclaredType &type);

}  // namespace db
