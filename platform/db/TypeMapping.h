#pragma once
// Type-mapping rules of a connection: (source type, precision range, scale range)
// -> target type. The first rule that matches wins; a column that matches no
// rule keeps its source type. Every statement run on the connection inherits them.
#include "DataType.h"

#include <vector>

namespace db {

struct TypeMapRule {
    DataType sourceType;
    int precisionMin;
    int precisionMax;
    int scaleMin;
    int scaleMax;
    DataType targetType;
};

class TypeMapping {
public:
    void add(const TypeMapRule &rule) { m_rules.push_back(rule); }
    void clear() { m_rules.clear(); }
    const std::vector<TypeMapRule> &rules() const { return m_rules; }

    DataType map(DataType source, int precision, int scale) const;

private:
    std::vector<TypeMapRule> m_rules;
};

}  // namespace db
