// The trend's files: PDF and PNG pages and the SVG chart, all painted by
// R211TrendChart's functions in millimetres, all written through the one
// output path (whole or not at all).
#include "platform/report/Devices.h"
#include "platform/report/OutputTarget.h"
#include "platform/text/TextRules.h"
#include "reports/R211TrendChart.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <vector>

namespace r211 {
namespace {

constexpr double kMmPerInch = 25.4;

// The database's texts without the characters an XML document cannot hold.
TrendData xmlSafe(TrendData data)
{
    data.heading.companyName = textrules::xmlSafe(data.heading.companyName);
    for (TrendLine &line : data.heading.lines)
        line.description = textrules::xmlSafe(line.description);
    for (TrendDay &day : data.days)
        for (TrendDestinationCount &d : day.destinations)
            d.sigla = textrules::xmlSafe(d.sigla);
    return data;
}

void failIfUnpainted(bool begun, const QString &path)
{
    if (!begun)
        throw report::OutputError(QStringLiteral("cannot paint %1").arg(path).toStdString());
}

}  // namespace

void writeTrendPdf(const TrendData &data, const QString &path, const QDateTime &issued)
{
    const TrendPages pages(data, issued);
    report::writeOutput(path, [&](QIODevice &device) {
        QPdfWriter pdf(&device);
        pdf.setTitle(trendtext::title);
        pdf.setCreator(QStringLiteral("r211-export"));
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        failIfUnpainted(painter.begin(&pdf), path);
        const double scale = pdf.resolution() / kMmPerInch;
        for (int page = 0; page < pages.pageCount(); ++page) {
            if (page > 0)
                pdf.newPage();
            painter.save();
            painter.scale(scale, scale);
            pages.paint(painter, page);
            painter.restore();
        }
        painter.end();
    });
}

QStringList writeTrendPngPages(const TrendData &data, const QString &folder, const QDateTime &issued, double dpi)
{
    const TrendPages pages(data, issued);
    const QStringList paths =
        report::pngPagePaths(QDir(folder).filePath(QStringLiteral("R211-tendencia.png")), pages.pageCount());
    const double scale = dpi / kMmPerInch;
    std::vector<QByteArray> encoded;
    encoded.reserve(size_t(pages.pageCount()));
    for (int page = 0; page < pages.pageCount(); ++page) {
        QImage image(qRound(TrendPages::paperWidth * scale), qRound(TrendPages::paperHeight * scale),
                     QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.scale(scale, scale);
            pages.paint(painter, page);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            throw report::OutputError(QStringLiteral("cannot encode %1").arg(paths[page]).toStdString());
        encoded.push_back(std::move(bytes));
    }
    // Written only once every page is encoded, so that a failure leaves no page written.
    return report::writePngPageFiles(QDir(folder).filePath(QStringLiteral("R211-tendencia.png")), encoded);
}

void writeTrendSvg(const TrendData &data, const QString &path, const QDateTime &issued)
{
    constexpr int dpi = 96;
    const double scale = dpi / kMmPerInch;
    report::writeOutput(path, [&](QIODevice &device) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setResolution(dpi);
        svg.setSize(QSize(qRound(trendChartCanvasWidth * scale), qRound(trendChartCanvasHeight * scale)));
        svg.setViewBox(QRectF(0, 0, trendChartCanvasWidth * scale, trendChartCanvasHeight * scale));
        // The generator writes title and description as given, and escapes
        // the painted texts but keeps characters XML does not allow.
        svg.setTitle(textrules::xmlEscaped(trendtext::title));
        svg.setDescription(textrules::xmlEscaped(trendHeadingLines(data.heading).join(QStringLiteral("; "))));
        QPainter painter;
        failIfUnpainted(painter.begin(&svg), path);
        painter.scale(scale, scale);
        paintTrendChartCanvas(painter, xmlSafe(data), issued);
        painter.end();
    });
}

}  // namespace r211
