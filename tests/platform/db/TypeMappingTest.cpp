// Type-mapping rules of a connection, and the source types the driver
// reports from declared column types.
#include "platform/db/DeclaredTypes.h"
#include "platform/db/TypeMapping.h"

#include <climits>
#include <gtest/gtest.h>

using db::DataType;

namespace {

db::TypeMapping plantRules()
{
    db::TypeMapping m;
    m.add({DataType::FmtBcd, 0, 38, 1, 38, DataType::Double});
    m.add({DataType::Bcd, 0, 2, 0, 0, DataType::SByte});
    m.add({DataType::Bcd, 3, 4, 0, 0, DataType::Int16});
    m.add({DataType::Bcd, 5, 8, 0, 0, DataType::Int32});
    m.add({DataType::DateTime, INT_MIN, INT_MAX, INT_MIN, INT_MAX, DataType::DateTimeStamp});
    return m;
}

struct MapCase {
    DataType source;
    int precision;
    int scale;
    DataType expected;
};

class PlantTypeRules : public ::testing::TestWithParam<MapCase> {};

TEST_P(PlantTypeRules, Map)
{
    const MapCase &c = GetParam();
    EXPECT_EQ(plantRules().map(c.source, c.precision, c.scale), c.expected)
        << db::dataTypeName(c.source).toStdString() << "(" << c.precision << "," << c.scale << ")";
}

INSTANTIATE_TEST_SUITE_P(Table, PlantTypeRules, ::testing::Values(
    MapCase{DataType::FmtBcd, 10, 2, DataType::Double},
    MapCase{DataType::FmtBcd, 38, 38, DataType::Double},
    MapCase{DataType::FmtBcd, 0, 1, DataType::Double},
    MapCase{DataType::FmtBcd, 38, 0, DataType::FmtBcd},     // scale 0: no rule
    MapCase{DataType::FmtBcd, 39, 2, DataType::FmtBcd},     // precision above the range
    MapCase{DataType::Bcd, 0, 0, DataType::SByte},
    MapCase{DataType::Bcd, 2, 0, DataType::SByte},
    MapCase{DataType::Bcd, 3, 0, DataType::Int16},
    MapCase{DataType::Bcd, 4, 0, DataType::Int16},
    MapCase{DataType::Bcd, 5, 0, DataType::Int32},
    MapCase{DataType::Bcd, 8, 0, DataType::Int32},
    MapCase{DataType::Bcd, 9, 0, DataType::Bcd},            // keeps its decimal type
    MapCase{DataType::Bcd, 4, 2, DataType::Bcd},            // scale 2 keeps it too
    MapCase{DataType::DateTime, 0, 0, DataType::DateTimeStamp},
    MapCase{DataType::DateTime, 19, 6, DataType::DateTimeStamp},
    MapCase{DataType::String, 40, 0, DataType::String},
    MapCase{DataType::Double, 0, 0, DataType::Double}));

TEST(TypeMapping, FirstMatchingRuleWinsAndNoRulesKeepTheSource)
{
    db::TypeMapping m;
    EXPECT_EQ(m.map(DataType::Bcd, 2, 0), DataType::Bcd);
    m.add({DataType::Bcd, 0, 10, 0, 0, DataType::Int64});
    m.add({DataType::Bcd, 0, 2, 0, 0, DataType::SByte});
    EXPECT_EQ(m.map(DataType::Bcd, 2, 0), DataType::Int64);
    m.clear();
    EXPECT_TRUE(m.rules().empty());
}

struct DeclCase {
    const char *decl;
    DataType type;
    int precision;
    int scale;
    int size;
};

class DeclaredTypes : public ::testing::TestWithParam<DeclCase> {};

TEST_P(DeclaredTypes, SourceType)
{
    const DeclCase &c = GetParam();
    const db::ColumnInfo info = db::columnOfType(QStringLiteral("C"), db::parseDeclaredType(QString::fromUtf8(c.decl)));
    EXPECT_EQ(info.sourceType, c.type) << c.decl;
    EXPECT_EQ(info.precision, c.precision) << c.decl;
    EXPECT_EQ(info.scale, c.scale) << c.decl;
    EXPECT_EQ(info.size, c.size) << c.decl;
}

INSTANTIATE_TEST_SUITE_P(Table, DeclaredTypes, ::testing::Values(
    DeclCase{"NUMBER(10,2)", DataType::FmtBcd, 10, 2, 0},
    DeclCase{"number( 10 , 2 )", DataType::FmtBcd, 10, 2, 0},
    DeclCase{"NUMBER(2)", DataType::Bcd, 2, 0, 0},
    DeclCase{"NUMBER(8,0)", DataType::Bcd, 8, 0, 0},
    DeclCase{"NUMBER(18)", DataType::Bcd, 18, 0, 0},
    DeclCase{"NUMBER(19)", DataType::FmtBcd, 19, 0, 0},
    DeclCase{"NUMBER", DataType::FmtBcd, 38, 0, 0},
    DeclCase{"DATE", DataType::DateTime, 0, 0, 0},
    DeclCase{"VARCHAR2(40)", DataType::String, 0, 0, 40},
    DeclCase{"CHAR(2)", DataType::String, 0, 0, 2},
    DeclCase{"BLOB", DataType::Blob, 0, 0, 0},
    DeclCase{"INTEGER", DataType::Int64, 0, 0, 0},
    DeclCase{"REAL", DataType::Double, 0, 0, 0}));

}  // namespace
