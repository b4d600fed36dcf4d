// The trend's files: PDF and PNG pages through the report's own page
// writers, and the chart's canvas replayed as SVG; all through the one
// output path (whole or not at all).
#include "platform/report/Devices.h"
#include "platform/report/OutputTarget.h"
#include "platform/report/PagePainter.h"
#include "platform/text/TextRules.h"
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
    report::Document doc = trendChartDocument(model, issued);
    // The database's texts without the characters an XML document cannot hold.
    for (report::PageItem &item : doc.pages.front().items)
        if (auto *t = std::get_if<report::TextRun>(&item))
            t->text = textrules::xmlSafe(t->text);
    const QSizeF size = doc.paperMm * (dpi / 25.4);
    report::writeOutput(path, [&](QIODevice &device) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setResolution(dpi);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        // The generator writes title and description as given, and escapes
        // the painted texts but keeps characters XML does not allow.
        svg.setTitle(textrules::xmlEscaped(trendtext::title));
        svg.setDescription(textrules::xmlEscaped(trendHeadingLines(model).join(QStringLiteral("; "))));
        QPainter painter;
        if (!painter.begin(&svg))
            throw report::OutputError(QStringLiteral("cannot paint %1").arg(path).toStdString());
        report::paintPage(painter, doc, doc.pages.front(), QRectF(QPointF(0, 0), size));
        painter.end();
    });
}

}  // namespace r211
