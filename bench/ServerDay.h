#pragma once
// The report's parameters on a PostgreSQL plant database: the line with the
// most openings on a day among those the report window offers.
#include "bench/BenchPlant.h"

namespace bench {

// Throws when the day has no openings.
ReportDay busiestServerLine(const QString &target, const QDate &date);

}  // namespace bench
