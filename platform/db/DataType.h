#pragma once
// Column data types as the data layer knows them: the source type a driver
// reports and the target type after the connection's type-mapping rules.
#include <QString>

namespace db {

enum class DataType {
    Unknown,
    Boolean,
    SByte,          // signed 8-bit integer
    Int16,
    Int32,
    Int64,
    Double,         // 64-bit floating point
    Bcd,            // decimal, precision <= 18
    FmtBcd,         // wide decimal
    String,         // text (AnsiString / WideString alike here)
    Date,
    DateTime,
    DateTimeStamp,
    Blob
};

QString dataTypeName(DataType t);

}  // namespace db
