/*
 * Checks how widths and left edges in the report follow from the number of destinations. Each call
 * gets only that number and returns a complete layout in inches. One test runs a table of counts
 * from none to more than fit, and the other looks at the step from one column to two, where the
 * widths change rule.
 */
#include "reports/R211ColumnLayout.h"

#include <gtest/gtest.h>

using r211::computeColumnLayout;

struct LayoutCase {
    int destinations;
    int shown;
    double areaWidth;   // W, inches
    double retMILeft;   // "MI" box, inches
    double ret1Width;
    double lineTotalWidth;
};

class ColumnLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// The worked values of the layout: W and the start of the "MI" box.
TEST_P(ColumnLayoutTable, MatchesWorkedValues)
{
    const LayoutCase c = GetParam();
    const auto l = computeColumnLayout(c.destinations);
    EXPECT_EQ(l.shownColumns, c.shown);
    // The visible columns are the first ones without gaps: with three shown, only indexes 0 to 2
    // are true.
    for (int k = 0; k < r211::maxDestinationColumns; ++k)
        EXPECT_EQ(l.columnVisible[k], k < c.shown) << "column " << k + 1;
    EXPECT_NEAR(l.areaWidth, c.areaWidth, 0.0001);
    EXPECT_NEAR(l.retMILeft, c.retMILeft, 0.0001);
    EXPECT_NEAR(l.ret1Width, c.ret1Width, 0.0001);
    EXPECT_NEAR(l.lineTotalWidth, c.lineTotalWidth, 0.0001);
    EXPECT_NEAR(l.txtClassificadosWidth, l.areaWidth, 1e-12);
}

// Nine destinations give the same layout as six, and none keeps the width of one column with
// nothing visible. The MI box starts at 4.3671 + W - 0.02, so two columns give 4.3671 + 0.8542 -
// 0.02 = 5.2013.
INSTANTIATE_TEST_SUITE_P(
    Destinations, ColumnLayoutTable,
    ::testing::Values(
        //            n  n'  W       MI left  ppRet1  ppLineTotal = L1 + WM + W - (0.06 | 0.05)
        LayoutCase{0, 0, 0.5908, 4.9379, 0.5908, 4.3671 + 0.4271 + 0.5908 - 0.06},
        LayoutCase{1, 1, 0.5908, 4.9379, 0.5908, 4.3671 + 0.4271 + 0.5908 - 0.06},
        LayoutCase{2, 2, 0.8542, 5.2013, 0.4271, 4.3671 + 0.4271 + 0.8542 - 0.05},
        LayoutCase{3, 3, 1.2813, 5.6284, 0.4271, 4.3671 + 0.4271 + 1.2813 - 0.05},
        LayoutCase{6, 6, 2.5625, 6.9097, 0.4271, 4.3671 + 0.4271 + 2.5625 - 0.05},
        LayoutCase{9, 6, 2.5625, 6.9097, 0.4271, 4.3671 + 0.4271 + 2.5625 - 0.05}));

TEST(ColumnLayout, SingleColumnWidensItsHeadingCountAndSum)
{
    const auto one = computeColumnLayout(1);
    EXPECT_NEAR(one.txtCab1Width, 0.5908 - 0.1, 1e-9);
    EXPECT_NEAR(one.txtTotal1Width, 0.5908 - 0.1, 1e-9);
    EXPECT_NEAR(one.sum1Width, 0.5908 - 0.09, 1e-9);
    EXPECT_NEAR(one.retDesclassificadosWidth, 0.5908, 1e-9);
    EXPECT_NEAR(one.ln1Left, 4.3671 + 0.5908 - 0.01, 0.0001);

    // A later run with more columns must restore the design widths.
    const auto two = computeColumnLayout(2);
    // Millimetres divided by 25.4 give inches, here about 0.3124.
    EXPECT_NEAR(two.txtCab1Width, 7.935 / 25.4, 1e-9);
    EXPECT_NEAR(two.sum1Width, 8.465 / 25.4, 1e-9);
    EXPECT_NEAR(two.retDesclassificadosWidth, two.areaWidth - 0.01, 1e-9);
    EXPECT_NEAR(two.lnMILeft, 4.3671 + 0.4271 + 0.8542 - 0.03, 0.0001);
}
