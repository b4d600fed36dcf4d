/*
 * Derives the destination area's width from the number of destinations, then places what lies to
 * its right by adding that width to the left edge of column 1. None and one destination give the
 * same geometry and differ only in whether column 1 is visible.
 */
#include "R211ColumnLayout.h"

#include <algorithm>

namespace r211 {

QString destinationHeading(const QString &sigla)
{
    return sigla.left(destinationHeadingWidth);
}

QString headingLine(const FixedColumn &column, int line)
{
    return QString::fromUtf8(column.heading).section(QLatin1Char('\n'), line, line);
}

ColumnLayout computeColumnLayout(int destinations)
{
    ColumnLayout c;
    // Nine destinations are laid out as six, a negative count as none.
    const int n = std::clamp(destinations, 0, maxDestinationColumns);
    c.shownColumns = n;
    for (int k = 0; k < maxDestinationColumns; ++k)
        c.columnVisible[k] = k < n;

    const double l1 = inches(design::ret1Left);
    const double wm = inches(design::retWidth);
    const bool wide = n >= 2;

    c.ret1Width = wide ? inches(design::retWidth) : singleColumnWidth;
    // Columns 2 ... n keep their design width.
    c.areaWidth = wide ? c.ret1Width + (n - 1) * inches(design::retWidth) : singleColumnWidth;
    c.txtCab1Width = wide ? inches(design::txtCab1Width) : c.areaWidth - 0.1;
    c.txtTotal1Width = wide ? inches(design::txtTotal1Width) : c.areaWidth - 0.1;
    c.sum1Width = wide ? inches(design::sum1Width) : c.areaWidth - 0.09;

    // With three destinations w is 3 * 0.427 = 1.281, so retMILeft is 4.367 + 1.281 - 0.02 =
    // 5.628.
    const double w = c.areaWidth;
    c.ln1Left = l1 + c.ret1Width - 0.01;
    c.retMILeft = l1 + w - 0.02;
    c.txtCabMILeft = l1 + w - 0.01;
    c.txtTotalMILeft = l1 + w - 0.03;
    c.sumMILeft = l1 + w - 0.03;
    c.lnMILeft = l1 + wm + w - 0.03;
    c.lineTotalWidth = l1 + wm + w - (wide ? 0.05 : 0.06);
    c.retDesclassificadosWidth = wide ? w - 0.01 : w;
    c.txtClassificadosWidth = w;
    return c;
}

}  // namespace r211
