/*
 * Picks a column's target type by linear search over the rules, both ends of each range counting
 * as inside.
 */
#include "platform/db/TypeMapping.h"

namespace db {

DataType TypeMapping::map(DataType source, int precision, int scale) const
{
    for (const TypeMapRule &r : m_rules) {
        if (r.sourceType == source && precision >= r.precisionMin && precision <= r.precisionMax
            && scale >= r.scaleMin && scale <= r.scaleMax)
            return r.targetType;
    }
    return source;
}

}  // namespace db
