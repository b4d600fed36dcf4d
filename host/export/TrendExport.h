#pragma once
// r211-export --trend: the figures across days of a line or of every line of
// a company (reports/R211Trend.h), written as PDF, PNG pages, SVG and CSV.
#include "ExportOptions.h"

#include <QStringList>

namespace r211export {

struct TrendResult {
    int days = 0;
    int slaughterDays = 0;
    int pages = 0;    // of the PDF and PNG pages, when written
    int periods = 0;
    int alerts = 0;   // periods out of control or above target, of every series and share
    QStringList written;
};

// Reads the trend and writes its outputs. Failures arrive as RequestError
// (a bad request the trend refuses), db::DbError, OutputError, or any other
// exception for a fault, as for runExport.
TrendResult runTrendExport(const Options &options, const QString &password, const QString &rolePassword = {});

// An output path of the trend: "{from}", "{to}" (YYYY-MM-DD) and "{line}"
// (the line's id, "todas" for all lines) filled in, a relative path taken
// from `outputDir`.
QString trendOutputPath(const QString &pattern, const Options &options, const QString &line);

}  // namespace r211export
