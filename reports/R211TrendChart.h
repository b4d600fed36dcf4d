#pragma once
// The trend drawn: the chart (shares disqualified for pH and for maturation
// time per day with their seven-day moving averages, halves enabled as bars
// on a second axis), headed and footed like the report's page, and the
// day-by-day table after it over as many A4 pages as it needs.
//
// Every output paints through the same functions on a QPainter whose unit
// is the millimetre: PDF, PNG pages and SVG show the same drawing.
#include "reports/R211TrendData.h"

#include <QDateTime>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace r211 {

// Texts of the drawing, in the report's language.
namespace trendtext {
inline const QString title = QStringLiteral("Tendência Rebaixamento PH e Maturação");
inline const QString ph = QStringLiteral("Desclassificados PH");
inline const QString maturation = QStringLiteral("Desclassificados Maturação");
inline const QString phAverage = QStringLiteral("PH - média de 7 dias");
inline const QString maturationAverage = QStringLiteral("Maturação - média de 7 dias");
inline const QString enabled = QStringLiteral("Habilitados");
inline const QString shareAxis = QStringLiteral("% dos habilitados");
}  // namespace trendtext

// The heading's lines: company, line(s), range.
QStringList trendHeadingLines(const TrendHeading &heading);

// The chart alone, filling `area` (millimetres).
void drawTrendChart(QPainter &painter, const QRectF &area, const TrendData &data);

// The pages: the first holds the heading, the chart and the table's first
// rows; the others the heading and more rows. Every page is footed with the
// issue time and "Página N de M".
class TrendPages {
public:
    TrendPages(const TrendData &data, const QDateTime &issued);

    static constexpr double paperWidth = 210.0, paperHeight = 297.0;  // A4 portrait, mm

    int pageCount() const { return int(m_firstRow.size()); }
    // The days (indexes into data.days) on page `page` (0-based).
    QList<int> rowsOfPage(int page) const;
    // The table's destination columns: every destination shown on a day of
    // the range, in the order the days first show them.
    const QList<TrendDestinationCount> &destinationColumns() const { return m_destinations; }

    // Paints page `page` (0-based) on a painter set up in millimetres.
    void paint(QPainter &painter, int page) const;

private:
    const TrendData &m_data;
    QDateTime m_issued;
    QList<TrendDestinationCount> m_destinations;
    QList<int> m_firstRow;  // first day index of each page
};

// The chart on its own canvas (heading, chart, issue time), in millimetres.
constexpr double trendChartCanvasWidth = 270.0, trendChartCanvasHeight = 160.0;
void paintTrendChartCanvas(QPainter &painter, const TrendData &data, const QDateTime &issued);

// The outputs, each written whole or not at all through the project's output path.
void writeTrendPdf(const TrendData &data, const QString &path, const QDateTime &issued);
// One PNG per page: "<folder>/R211-tendencia-<n>.png"; returns the paths.
QStringList writeTrendPngPages(const TrendData &data, const QString &folder, const QDateTime &issued,
                               double dpi = 150.0);
void writeTrendSvg(const TrendData &data, const QString &path, const QDateTime &issued);

}  // namespace r211
