// The trend's files: PDF and PNG pages through the report's own page
// writers, and the chart's canvas replayed as SVG; all through the one
// output path (whole or not at all).
#include "platform/report/Devices.h"
#include "platform/report/OutputTarget.h"
#include "platform/report/PagePainter.h"
#include "reports/R211TrendChart.h"

#include <QDir>
#include <QPainter>
#include <QSvgGenerator>

namespace r211 {

void writeTrendPdf(const TrendModel &model, const QString &path, const QDateTime &issued)
{
    report::writePdf(trendDocument(model, issued), path);
}

QStringList writeTrendPngPages(const TrendModel &model, const QString &folder, const QDateTime &issued, double dpi)
{
    return report::writePngPages(trendDocument(model, issued),
                                 QDir(folder).filePath(QStringLiteral("R211-tendencia.png")), dpi);
}

void writeTrendSvg(const TrendModel &model, const QString &path, const QDateTime &issued)
{
    constexpr int dpi = 96;
    const report::Document doc = trendChartDocument(model, issued);
    const QSizeF size = doc.paperMm * (dpi / 25.4);
    report::writeOutput(path, [&](QIODevice &device) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setResolution(dpi);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setTitle(trendtext::title);
        svg.setDescription(trendHeadingLines(model).join(QStringLiteral("; ")));
        QPainter painter;
        if (!painter.begin(&svg))
            throw report::OutputError(QStringLiteral("cannot paint %1").arg(path).toStdString());
        report::paintPage(painter, doc, doc.pages.front(), QRectF(QPointF(0, 0), size));
        painter.end();
    });
}

}  // namespace r211
