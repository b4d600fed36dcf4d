#pragma once
// A banded report: paper, margins, a data pipeline, four bands, print-time
// events and the output devices. Generation turns the bands into pages
// (display lists); every device replays the same pages.
#include "platform/report/Band.h"
#include "platform/report/DisplayList.h"
#include "platform/report/Pipeline.h"

#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <functional>
#include <memory>

class QPrinter;

namespace report {

class Viewer;

enum class DeviceType { Screen, Printer, Pdf, Png, Archive };
// "Screen", "Printer", "PDF", "PNG", "Archive".
QString deviceTypeName(DeviceType type);
DeviceType deviceTypeFromName(const QString &name);  // throws ReportError

struct PdfSettings {
    bool embedFontSubsets = true;
    int imageCompressionLevel = 25;
    bool encrypt = false;
};

class Report : public QObject {
    Q_OBJECT
public:
    enum class Orientation { Portrait, Landscape };

    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    // Paper. Code 9 is A4 (210 x 297 mm).
    int paperSizeCode() const { return m_paperCode; }
    void setPaperSizeCode(int code);  // 9 only, or a custom size via setPaperSize
    QSizeF paperSize() const { return m_paper; }  // portrait, mm
    void setPaperSize(const QSizeF &mm);
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation o) { m_orientation = o; }
    QSizeF orientedPaperSize() const;
    QMarginsF margins() const { return m_margins; }
    void setMargins(const QMarginsF &mm) { m_margins = mm; }
    double printableWidth() const { return orientedPaperSize().width() - m_margins.left() - m_margins.right(); }

    QString documentName() const { return m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }

    DeviceType deviceType() const { return m_deviceType; }
    void setDeviceType(DeviceType type) { m_deviceType = type; }
    void setDeviceType(const QString &name) { m_deviceType = deviceTypeFromName(name); }

    bool cachePages() const { return m_cachePages; }
    void setCachePages(bool on) { m_cachePages = on; }

    // File output: the default file name may start with "($MyDocuments)".
    bool allowPrintToFile() const { return m_allowPrintToFile; }
    void setAllowPrintToFile(bool on) { m_allowPrintToFile = on; }
    DeviceType defaultFileDevice() const { return m_fileDevice; }
    void setDefaultFileDevice(DeviceType type) { m_fileDevice = type; }
    QString textFileName() const { return m_fileName; }
    void setTextFileName(const QString &name) { m_fileName = name; }
    bool allowPrintToArchive() const { return m_allowArchive; }
    void setAllowPrintToArchive(bool on) { m_allowArchive = on; }
    QString archiveFileName() const { return m_archiveName; }
    void setArchiveFileName(const QString &name) { m_archiveName = name; }
    PdfSettings &pdfSettings() { return m_pdf; }

    // Printing to the printer shows the print dialog (with a page range)
    // unless turned off; the printer itself may be given.
    bool showPrintDialog() const { return m_showPrintDialog; }
    void setShowPrintDialog(bool on) { m_showPrintDialog = on; }
    void setPrinter(QPrinter *printer) { m_printer = printer; }

    Pipeline &pipeline() { return m_pipeline; }
    Band &header() { return *m_header; }
    Band &detail() { return *m_detail; }
    Band &footer() { return *m_footer; }
    Band &summary() { return *m_summary; }
    std::vector<Band *> bands() const;

    Element *findElement(const QString &name) const;
    template <typename T>
    T *find(const QString &name) const { return dynamic_cast<T *>(findElement(name)); }

    // Raised each time the report starts to print, before any band.
    std::function<void(Report &)> beforePrint;

    // Generates the pages anew (events run again) and keeps them when the
    // page cache is on. An exception of an event handler propagates.
    std::shared_ptr<const Document> generate();
    // The cached pages, or nothing when none were generated (or cache off).
    std::shared_ptr<const Document> cachedDocument() const { return m_cache; }
    void clearCache() { m_cache.reset(); }
    int generationCount() const { return m_generations; }

    // Prints to the configured device: the bound viewer, the printer, or the
    // default file (PDF, PNG pages, archive).
    void print();
    // Returns false when the user cancels the print dialog.
    bool printToPrinter();
    // Generates and writes to a file; PNG writes one file per page and
    // returns their paths. A failed run leaves the target as it was.
    QStringList printToFile(const QString &path, DeviceType device);

    // "($MyDocuments)" becomes the user's documents folder; '\' becomes '/'.
    static QString expandFileName(const QString &fileName);

    Viewer *viewer() const;

private:
    friend class Viewer;
    void bindViewer(Viewer *viewer);

    int m_paperCode = 9;
    QSizeF m_paper{210.0, 297.0};
    Orientation m_orientation = Orientation::Portrait;
    QMarginsF m_margins{6.35, 6.35, 6.35, 6.35};
    QString m_documentName = QStringLiteral("Report");
    DeviceType m_deviceType = DeviceType::Screen;
    bool m_cachePages = true;
    bool m_allowPrintToFile = true;
    DeviceType m_fileDevice = DeviceType::Pdf;
    QString m_fileName = QStringLiteral("($MyDocuments)\\Report.pdf");
    bool m_allowArchive = true;
    QString m_archiveName = QStringLiteral("($MyDocuments)\\ReportArchive.raf");
    PdfSettings m_pdf;
    bool m_showPrintDialog = true;
    QPrinter *m_printer = nullptr;

    Pipeline m_pipeline;
    std::unique_ptr<Band> m_header, m_detail, m_footer, m_summary;
    std::shared_ptr<const Document> m_cache;
    int m_generations = 0;
    QPointer<QObject> m_viewer;
};

}  // namespace report
