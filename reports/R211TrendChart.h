#pragma once
// The trend on paper: laid out once into the report engine's display lists
// (platform/report), so that PDF, PNG pages and SVG are the report's own
// page writers replaying the same pages.
//
// The pages (A4 portrait): the heading, the periods that stand out, the
// chart (the shares per period with their moving averages, control limits
// and targets over the halves enabled as bars on a second axis; for all
// lines a second chart of each line's shares), then the table over as many
// pages as it needs, then the chambers' map by period and their ranking.
// Everything drawn (columns, scales, colours, marks) comes from TrendModel.
#include "platform/report/DisplayList.h"
#include "reports/R211TrendModel.h"

#include <QDateTime>
#include <QRectF>
#include <QStringList>
#include <algorithm>

namespace r211 {

// The heading's lines: company, line(s), range and period.
QStringList trendHeadingLines(const TrendHeading &heading);
QStringList trendHeadingLines(const TrendModel &model);

// The periods that stand out, one text each, as the PDF and the page list them.
QStringList trendAlertTexts(const TrendModel &model);

// Where the chart's parts are on a page, for whoever reads the page back.
struct TrendChartGeometry {
    QRectF plot;  // the plot area (mm)
    double x(int period, int periods) const { return plot.left() + (period + 0.5) * plot.width() / std::max(periods, 1); }
    double yShare(double percent, const TrendScale &s) const { return plot.bottom() - plot.height() * percent / s.top; }
};

// The pages.
report::Document trendDocument(const TrendModel &model, const QDateTime &issued);
// The chart on a canvas of its own (heading, chart, issue time) for the SVG.
report::Document trendChartDocument(const TrendModel &model, const QDateTime &issued);

// Draws the chart of `series` (indexes of model.series(): 0 the total with
// its bars, averages, limits and targets; lines alone as their shares) into
// `area`; returns where its plot area went.
TrendChartGeometry drawTrendChart(report::Document &doc, report::Page &page, const QRectF &area,
                                  const TrendModel &model, bool lines);

// The outputs, each written whole or not at all through the project's output path.
void writeTrendPdf(const TrendModel &model, const QString &path, const QDateTime &issued);
// One PNG per page: "<folder>/R211-tendencia-<n>.png"; returns the paths.
QStringList writeTrendPngPages(const TrendModel &model, const QString &folder, const QDateTime &issued,
                               double dpi = 150.0);
void writeTrendSvg(const TrendModel &model, const QString &path, const QDateTime &issued);

}  // namespace r211
