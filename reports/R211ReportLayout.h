#pragma once
// The printed page of report R211 (ppRelatorio): A4 portrait, a header with
// the logo, title, parameters and two rows of column headings, one detail line
// per chamber opening, a summary line of totals and a footer on every page.
#include "reports/R211ColumnLayout.h"

namespace report { class Report; }

namespace r211 {

// Builds every band and element of the page, at its design position and style.
void buildReportLayout(report::Report &ppRelatorio);

// Shows as many destination columns as the run has (at most six) and moves the
// "MI" column, the upper "Habilitados" box and the summary rule to follow them.
// Sets every value the layout ever changes, so a run depends on its own n only.
void applyColumnLayout(report::Report &ppRelatorio, const ColumnLayout &layout);

}  // namespace r211
