/*
 * Turns a configured report into output. print() picks a route from the device type: the bound
 * viewer, a printer or a file. All three routes build the pages through generate(), so each call
 * runs the report again instead of reading m_cache, which serves cachedDocument(). The screen
 * route needs a viewer bound beforehand through Viewer::setReport(), and that viewer calls
 * generate() itself. Problems detected here are thrown as ReportError.
 */
#include "platform/report/Report.h"

#include "platform/report/Archive.h"
#include "platform/report/Devices.h"
#include "platform/report/PageGenerator.h"
#include "platform/report/ReportError.h"
#include "platform/report/Viewer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace report {

QString deviceTypeName(DeviceType type)
{
    switch (type) {
    case DeviceType::Screen: return QStringLiteral("Screen");
    case DeviceType::Printer: return QStringLiteral("Printer");
    case DeviceType::Pdf: return QStringLiteral("PDF");
    case DeviceType::Png: return QStringLiteral("PNG");
    case DeviceType::Archive: return QStringLiteral("Archive");
    }
    return QString();
}

// Compares against deviceTypeName() for each listed type, ignoring case, so "pdf" gives Pdf. A new
// device type must join this list too, or its name is refused.
DeviceType deviceTypeFromName(const QString &name)
{
    for (DeviceType t : {DeviceType::Screen, DeviceType::Printer, DeviceType::Pdf, DeviceType::Png,
                         DeviceType::Archive})
        if (deviceTypeName(t).compare(name, Qt::CaseInsensitive) == 0)
            return t;
    throw ReportError(QStringLiteral("Dispositivo de saída desconhecido: \"%1\"").arg(name).toStdString());
}

Report::Report(QObject *parent)
    : QObject(parent),
      m_header(std::make_unique<Band>(Band::Type::Header, QStringLiteral("HeaderBand"), 20.0)),
      m_detail(std::make_unique<Band>(Band::Type::Detail, QStringLiteral("DetailBand"), 5.0)),
      m_footer(std::make_unique<Band>(Band::Type::Footer, QStringLiteral("FooterBand"), 5.0)),
      m_summary(std::make_unique<Band>(Band::Type::Summary, QStringLiteral("SummaryBand"), 5.0))
{
}

Report::~Report() = default;

void Report::setPaperSizeCode(int code)
{
    // Refused before either member changes, so code and size stay in step.
    if (code != 9)
        throw ReportError(QStringLiteral("Código de papel não suportado: %1").arg(code).toStdString());
    m_paperCode = code;
    m_paper = QSizeF(210.0, 297.0);
}

void Report::setPaperSize(const QSizeF &mm)
{
    m_paper = mm;
    // A size of 297 x 210 also gets 256: landscape is expressed by the orientation, not by
    // swapping the sides here.
    m_paperCode = (qFuzzyCompare(mm.width(), 210.0) && qFuzzyCompare(mm.height(), 297.0)) ? 9 : 256;
}

QSizeF Report::orientedPaperSize() const
{
    // Landscape turns 210 x 297 into 297 x 210; with the default margins printableWidth() then
    // goes from 197.3 to 284.3 mm.
    return m_orientation == Orientation::Portrait ? m_paper : m_paper.transposed();
}

std::vector<Band *> Report::bands() const
{
    return {m_header.get(), m_detail.get(), m_footer.get(), m_summary.get()};
}

Element *Report::findElement(const QString &name) const
{
    // The bands are searched in the order of bands(), so for a duplicate name the header's element
    // wins over the detail's.
    for (Band *band : bands())
        if (Element *e = band->findElement(name))
            return e;
    return nullptr;
}

std::shared_ptr<const Document> Report::generate()
{
    // Dropped first, so a run that throws leaves no stale pages behind; the counter below includes
    // such failed runs.
    m_cache.reset();
    ++m_generations;
    PageGenerator generator(*this);
    std::shared_ptr<const Document> doc = generator.run();
    if (m_cachePages)
        m_cache = doc;
    return doc;
}

void Report::print()
{
    switch (m_deviceType) {
    case DeviceType::Screen:
        if (Viewer *v = viewer()) {
            v->printToDevices();
            return;
        }
        // Reached when no viewer was bound or the bound one has been destroyed, which clears the
        // QPointer.
        throw ReportError("O relatório não está ligado a um visualizador");
    case DeviceType::Printer:
        printToPrinter();
        return;
    case DeviceType::Archive:
        printToFile(expandFileName(m_archiveName), DeviceType::Archive);
        return;
    case DeviceType::Pdf:
    case DeviceType::Png:
        printToFile(expandFileName(m_fileName), m_deviceType);
        return;
    }
}

bool Report::printToPrinter()
{
    // Keeps a printer created here alive until return; one given through setPrinter() stays the
    // caller's.
    std::unique_ptr<QPrinter> own;
    QPrinter *printer = m_printer;
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = own.get();
    }
    // The page count limits the dialog's range, so generation comes first and runs even if the
    // user then cancels.
    std::shared_ptr<const Document> doc = generate();
    if (m_showPrintDialog) {
        printer->setPrintRange(QPrinter::AllPages);
        QPrintDialog dialog(printer);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, doc->pageCount());
        dialog.setFromTo(1, doc->pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    printDocument(*doc, *printer);
    return true;
}

QStringList Report::printToFile(const QString &path, DeviceType device)
{
    // Archives have their own permission. The test precedes generation, so a refused output runs
    // no events.
    if (device == DeviceType::Archive ? !m_allowArchive : !m_allowPrintToFile)
        throw ReportError("A saída deste relatório para arquivo não é permitida");
    // Pages are generated before the target is touched: a failing event
    // leaves no file behind.
    std::shared_ptr<const Document> doc = generate();
    switch (device) {
    case DeviceType::Pdf:
        writePdf(*doc, path, m_pdf);
        return {path};
    case DeviceType::Png:
        return writePngPages(*doc, path);
    case DeviceType::Archive:
        writeArchiveFile(*doc, path);
        return {path};
    default:
        throw ReportError(QStringLiteral("O dispositivo \"%1\" não grava arquivos")
                              .arg(deviceTypeName(device))
                              .toStdString());
    }
}

QString Report::expandFileName(const QString &fileName)
{
    static const QString token = QStringLiteral("($MyDocuments)");
    QString out = fileName;
    // Only a leading token is replaced. The backslash after it survives mid() and is converted by
    // the replace below.
    if (out.startsWith(token, Qt::CaseInsensitive))
        out = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + out.mid(token.size());
    out.replace(u'\\', u'/');
    return out;
}

Viewer *Report::viewer() const
{
    return qobject_cast<Viewer *>(m_viewer.data());
}

void Report::bindViewer(Viewer *viewer)
{
    m_viewer = viewer;
}

}  // namespace report
