#pragma once
// The trend's table as CSV, every column of the model (R211TrendModel.h) in
// its order, as a spreadsheet set to Brazilian Portuguese reads it: UTF-8,
// a header line, ';' between fields, CRLF line ends, dates dd/mm/yyyy,
// counts as plain integers, shares as fractions of the halves enabled with
// a decimal comma ("0,0412"), marks as 1 or 0. One line per period (and, for
// all lines, one more per line and period, after the total's), the period's
// first day in the first field. A period without slaughter has its date
// (and line) and empty fields; a destination without halves in a period
// with slaughter is 0.
//
// The chambers' CSV: one line per chamber and period with an opening: the
// period's first day, the line, the chamber's number, halves enabled,
// disqualified for pH and for maturation.
#include "reports/R211TrendModel.h"

#include <QByteArray>

namespace r211 {

QByteArray trendAsCsv(const TrendModel &model);
QByteArray trendChambersAsCsv(const TrendModel &model);

}  // namespace r211
