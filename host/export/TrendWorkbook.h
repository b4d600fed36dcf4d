#pragma once
// The trend as an XLSX workbook: the heading lines, the table of every
// column of the model (R211TrendModel.h; dates as date cells, counts and
// shares as numbers, a period without slaughter a row with its date alone),
// the company's total first and then, for all lines, each line's rows, and
// two native charts over the total's cells, which a spreadsheet user can
// restyle or extend: the shares disqualified for pH and for maturation time
// with their moving averages (dashed), upper control limits (dotted) and
// targets, and the halves enabled as columns under it on the same periods.
// (The Debian library has no combined chart with a second axis, so the
// columns are a chart of their own.) A second sheet holds the chambers.
// Colours are the model's.
#include "reports/R211TrendModel.h"

#include <QString>

namespace r211export {

// Where the parts of the sheet are (0-based rows and columns).
namespace trendbook {
constexpr int titleRow = 0;
constexpr int firstHeadingRow = 1;  // company, line(s), period
constexpr int sharesChartRow = 5;
constexpr int enabledChartRow = 25;
constexpr int headRow = 37;  // the table's column headings, in the model's column order
constexpr int firstDayRow = 38;
inline const char *sheetName = "Tendência";
inline const char *sharesChartTitle = "Desclassificados por período (% dos habilitados)";
inline const char *enabledChartTitle = "Habilitados por período";
inline const char *dateAxis = "Data do Abate";
inline const char *shareAxis = "% dos habilitados";
inline const char *enabledAxis = "Meias-carcaças";
// The second sheet: the chambers' map (a row per chamber, a column per
// period, each cell its pH share coloured as on paper), then their ranking.
inline const char *chambersSheetName = "Câmaras";
constexpr int chambersHeadRow = 2;  // "Câmara", "Linha", then each period's first day
constexpr int firstChamberRow = 3;
constexpr int firstPeriodColumn = 2;
}  // namespace trendbook

// Writes the workbook as the file `path`, which the library creates itself
// (a scratch path of the output path). `withCharts` false leaves the charts
// out, the table alone. Throws OutputError when the library fails.
void writeTrendWorkbook(const r211::TrendModel &model, const QString &path, bool withCharts = true);

// The table's columns in the sheet's order: those the paper shows (the
// printed part), then the averages, limits and marks.
QList<r211::TrendColumn> trendWorkbookColumns(const r211::TrendModel &model);
// The table's rows in the sheet's order: the total's periods, then each line's.
QList<r211::TrendRow> trendWorkbookRows(const r211::TrendModel &model);

}  // namespace r211export
