/*
 * Sends a finished Document to a PDF, a set of PNG files or a printer. The PDF and printer paths
 * derive a page layout from the paper size, open one QPainter and hand the pages in turn to
 * paintPage. PNG output first encodes the pages in memory, then writes them as numbered files and
 * removes leftovers of a longer earlier run. With an OutputBatch open on the thread, regular files
 * and that removal wait for its commit.
 */
#include "platform/report/Devices.h"

#include "platform/report/OutputTarget.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <unistd.h>

namespace report {

namespace {

QPageLayout::Orientation orientationOf(const Document &doc)
{
    return doc.paperMm.width() > doc.paperMm.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

void writePdf(const Document &doc, const QString &path, const PdfSettings &settings)
{
    // Qt embeds TrueType fonts as subsets and compresses pictures itself;
    // it offers no encryption, and the report asks for none.
    Q_UNUSED(settings);
    // An exception thrown in the lambda skips the commit inside writeOutput, so a regular file at
    // path keeps its old content.
    writeOutput(path, [&](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setTitle(doc.name);
        writer.setCreator(QStringLiteral("R211"));
        writer.setResolution(1200);
        // QPageSize takes the upright size and the orientation turns it: 297 x 210 mm paper is
        // passed as 210 x 297 with Landscape.
        QSizeF portrait = doc.paperMm;
        if (portrait.width() > portrait.height())
            portrait.transpose();
        writer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(),
                                                   QPageSize::FuzzyMatch),
                                         orientationOf(doc), QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError("Não foi possível iniciar a saída em PDF");
        // Read after resolution and layout are set, as both decide the pixel size: 210 mm at 1200
        // dpi is about 9921 pixels.
        const QRectF target(0, 0, writer.width(), writer.height());
        for (std::size_t i = 0; i < doc.pages.size(); ++i) {
            // begin() has already opened the first page.
            if (i > 0)
                writer.newPage();
            paintPage(painter, doc, doc.pages[i], target);
        }
        painter.end();
    });
}

QStringList pngPagePaths(const QString &path, int pageCount)
{
    // Only the last suffix is dropped: out/a.b.pdf gives out/a.b-1.png, out/a.b-2.png and so on.
    const QFileInfo info(path);
    QStringList paths;
    for (int n = 1; n <= pageCount; ++n)
        paths << info.dir().filePath(QStringLiteral("%1-%2.png").arg(info.completeBaseName()).arg(n));
    return paths;
}

QStringList writePngPages(const Document &doc, const QString &path, double dpi)
{
    const QStringList paths = pngPagePaths(path, doc.pageCount());
    // Render everything first, so that a failure leaves no page written.
    std::vector<QByteArray> encoded;
    encoded.reserve(doc.pages.size());
    for (const Page &page : doc.pages) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!renderPage(doc, page, dpi).save(&buffer, "PNG"))
            throw ReportError("Não foi possível gerar a imagem PNG da página");
        encoded.push_back(std::move(bytes));
    }
    return writePngPageFiles(path, encoded);
}

QStringList writePngPageFiles(const QString &path, const std::vector<QByteArray> &pages)
{
    const QStringList paths = pngPagePaths(path, int(pages.size()));
    for (int i = 0; i < paths.size(); ++i)
        writeOutput(paths[i], pages[size_t(i)]);
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QRegularExpression name(
        QStringLiteral("^%1-([1-9]\\d*)\\.png$").arg(QRegularExpression::escape(info.completeBaseName())));
    const int count = int(pages.size());
    // The step may run after this function has returned, when a batch commits, so it captures by
    // value. With count 3, page 4 of an earlier run is removed and page 3 stays; a number too long
    // for toLongLong reads as 0, which keeps its file.
    OutputBatch::whenCommitted([folder, name, count] {
        const QDir dir(folder);
        for (const QFileInfo &page : dir.entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::System)) {
            const QRegularExpressionMatch m = name.match(page.fileName());
            // Only the caller's own regular files: a link of that name, or
            // another user's file in a shared folder, is not an earlier page.
            if (m.hasMatch() && m.captured(1).toLongLong() > count && !page.isSymLink() && page.isFile()
                && page.ownerId() == geteuid())
                QFile::remove(page.filePath());
        }
    });
    return paths;
}

void printDocument(const Document &doc, QPrinter &printer)
{
    printer.setDocName(doc.name);
    printer.setFullPage(true);
    QSizeF portrait = doc.paperMm;
    if (portrait.width() > portrait.height())
        portrait.transpose();
    printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(),
                                                QPageSize::FuzzyMatch),
                                      orientationOf(doc), QMarginsF(0, 0, 0, 0)));
    // The range is clipped to the document: of five pages, 4 to 9 prints 4 and 5. A range of 7 to
    // 9, or a document without pages, leaves from above to and returns before the painter starts.
    int from = 1, to = doc.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(to, printer.toPage() > 0 ? printer.toPage() : to);
    }
    if (from > to)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError("Não foi possível iniciar a impressão");
    const QRectF target = printer.pageLayout().fullRectPixels(printer.resolution());
    for (int n = from; n <= to; ++n) {
        if (n > from)
            printer.newPage();
        paintPage(painter, doc, doc.pages[size_t(n - 1)], QRectF(QPointF(0, 0), target.size()));
    }
    painter.end();
}

}  // namespace report
