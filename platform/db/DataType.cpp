/*
 * Gives each column data type a fixed name, the same as its enumerator.
 */
#include "platform/db/DataType.h"

namespace db {

QString dataTypeName(DataType t)
{
    // Without a default branch the compiler can warn when a new enumerator has no name here.
    switch (t) {
    case DataType::Unknown: return QStringLiteral("Unknown");
    case DataType::Boolean: return QStringLiteral("Boolean");
    case DataType::SByte: return QStringLiteral("SByte");
    case DataType::Int16: return QStringLiteral("Int16");
    case DataType::Int32: return QStringLiteral("Int32");
    case DataType::Int64: return QStringLiteral("Int64");
    case DataType::Double: return QStringLiteral("Double");
    case DataType::Bcd: return QStringLiteral("Bcd");
    case DataType::FmtBcd: return QStringLiteral("FmtBcd");
    case DataType::String: return QStringLiteral("String");
    case DataType::Date: return QStringLiteral("Date");
    case DataType::DateTime: return QStringLiteral("DateTime");
    case DataType::DateTimeStamp: return QStringLiteral("DateTimeStamp");
    case DataType::Blob: return QStringLiteral("Blob");
    }
    // Reached only by a number cast to DataType that matches no enumerator.
    return QStringLiteral("Unknown");
}

}  // namespace db
