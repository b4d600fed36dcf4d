#pragma once
// The trend's table as CSV, as the report's rows are written (R211Csv.h):
// UTF-8, a header line, ';' between fields, counts as plain integers, dates
// dd/mm/yyyy. One line per day; a day without slaughter has its date and
// empty fields. Shares are fractions of the halves enabled (0.0412).
// Destination columns: every destination a day of the range shows, headed
// by its code; empty on a day whose report does not show it.
#include "reports/R211TrendData.h"

#include <QByteArray>

namespace r211 {

QByteArray trendAsCsv(const TrendData &data);

}  // namespace r211
