#pragma once
// The trend as an XLSX workbook: the heading lines, the day-by-day table
// (dates as date cells, counts and shares as numbers, a day without
// slaughter a row with its date alone) and two native charts over the
// table's cells, which a spreadsheet user can restyle or extend: the shares
// disqualified for pH and for maturation time as lines, and the halves
// enabled as columns under it on the same days. (The Debian library has no
// combined chart with a second axis, so the columns are a chart of their own.)
#include "reports/R211TrendData.h"

#include <QString>

namespace r211export {

// Where the parts of the sheet are (0-based rows and columns).
namespace trendbook {
constexpr int titleRow = 0;
constexpr int firstHeadingRow = 1;  // company, line(s), period
constexpr int sharesChartRow = 5;
constexpr int enabledChartRow = 21;
constexpr int headRow = 33;  // the table's column headings
constexpr int firstDayRow = 34;
constexpr int dateColumn = 0;
constexpr int enabledColumn = 1;
constexpr int phColumn = 2;
constexpr int phShareColumn = 3;
constexpr int maturationColumn = 4;
constexpr int maturationShareColumn = 5;
constexpr int firstDestinationColumn = 6;  // then MI after the destinations
inline const char *sheetName = "Tendência";
inline const char *sharesChartTitle = "Desclassificados por dia (% dos habilitados)";
inline const char *enabledChartTitle = "Habilitados por dia";
inline const char *dateAxis = "Data do Abate";
inline const char *shareAxis = "% dos habilitados";
inline const char *enabledAxis = "Meias-carcaças";
}  // namespace trendbook

// Writes the workbook as the file `path`, which the library creates itself
// (a scratch path of the output path). `withCharts` false leaves the charts
// out, the table alone. Throws OutputError when the library fails.
void writeTrendWorkbook(const r211::TrendData &data, const QString &path, bool withCharts = true);

}  // namespace r211export
