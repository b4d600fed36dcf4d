#pragma once
// Report R211 as an XLSX workbook: the page's title, line, date and SIF
// lines, its column headings with the two group headings, one row per
// chamber opening, and a totals row of SUM formulas; one sheet, A4 portrait.
#include <QDate>
#include <QString>

namespace r211 { class ReportRun; }

namespace r211export {

// Where the parts of the sheet are (0-based rows and columns), so a reader
// finds them without guessing.
namespace workbook {
constexpr int titleRow = 0;
constexpr int lineRow = 1;
constexpr int dateRow = 2;
constexpr int sifRow = 3;
constexpr int labelColumns = 2;  // the line's and date's labels span these; their values follow
constexpr int groupRow = 5;    // "Desclassificados", "Habilitados"
constexpr int headingRow = 6;  // one heading per column
constexpr int firstDataRow = 7;
constexpr int firstDestinationColumn = 5;
}  // namespace workbook

// Writes the workbook of a run whose pages were generated (the rows carry
// their destination counts) as the file `path`, which the library creates
// itself: a scratch path of the output path. Throws OutputError when the
// library fails.
void writeWorkbook(r211::ReportRun &run, const QString &path);

// The sheet's name: the line and the date, within the 31 characters a sheet
// name may have.
QString sheetName(double line, const QDate &date);

}  // namespace r211export
