#include "ReportFixture.h"

#include "platform/report/Archive.h"
#include "platform/report/Devices.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/sysmacros.h>
#include <thread>

using namespace report;
using namespace reporttest;

namespace {

QString pdfText(const QString &path)
{
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rows = makeRows(120);
        buildReport(report, rows.get());
        ASSERT_TRUE(dir.isValid());
    }
    std::unique_ptr<dataset::ClientDataSet> rows;
    Report report;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(DeviceTest, PdfCarriesThePagesText)
{
    const QString path = dir.filePath("saida.pdf");
    report.printToFile(path, DeviceType::Pdf);
    ASSERT_TRUE(QFileInfo(path).size() > 0);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Relatório de Teste"));
    EXPECT_TRUE(text.contains("Câmara 120"));
    EXPECT_TRUE(text.contains("Página 3 de 3"));
    EXPECT_TRUE(text.contains("7.260.000"));
    EXPECT_EQ(text.count(QChar(u'\f')), 3);  // one form feed per page
    // Nothing but the target in the folder: the temporary file is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"saida.pdf"});
}

TEST_F(DeviceTest, DefaultFileDeviceAndName)
{
    report.setDeviceType(DeviceType::Pdf);
    report.setTextFileName(QDir::toNativeSeparators(dir.path()).replace('/', '\\') + "\\Padrao.pdf");
    report.print();
    EXPECT_TRUE(QFile::exists(dir.filePath("Padrao.pdf")));
}

TEST_F(DeviceTest, PngOnePerPage)
{
    const QStringList paths = report.printToFile(dir.filePath("pagina.png"), DeviceType::Png);
    ASSERT_EQ(paths.size(), 3);
    for (const QString &p : paths) {
        QImage image(p);
        ASSERT_FALSE(image.isNull()) << p.toStdString();
        EXPECT_NEAR(image.width(), 1240, 2);  // 210 mm at 150 dpi
    }
    EXPECT_TRUE(paths[0].endsWith("pagina-1.png"));
}

TEST_F(DeviceTest, PrinterInPdfFormatPrintsThePageRange)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("impresso.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    report.setPrinter(&printer);
    report.setShowPrintDialog(false);
    report.setDeviceType("Printer");
    report.print();
    const QString text = pdfText(dir.filePath("impresso.pdf"));
    EXPECT_FALSE(text.contains("Página 1 de 3"));
    EXPECT_TRUE(text.contains("Página 2 de 3"));
    EXPECT_TRUE(text.contains("Página 3 de 3"));
}

TEST_F(DeviceTest, UnwritableTargetIsAClearError)
{
    const QString path = dir.filePath("nao-existe/saida.pdf");
    try {
        report.printToFile(path, DeviceType::Pdf);
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("saida.pdf"));
    }
}

TEST_F(DeviceTest, ImageStretchedWithAspectKeptAndCentred)
{
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::red);
    auto &img = report.header().add<Image>("ppImage1", 100, 1, 40, 40);
    img.setPicture(logo);
    logo.fill(Qt::blue);  // the element keeps its own copy
    auto doc = report.generate();
    ASSERT_EQ(doc->images.size(), 1u);  // one picture for all pages
    const auto images = doc->pages[1].images();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0]->width, 40, 1e-3);
    EXPECT_NEAR(images[0]->height, 20, 1e-3);
    EXPECT_NEAR(images[0]->x, 6.35 + 100, 1e-3);
    EXPECT_NEAR(images[0]->y, 6.35 + 1 + 10, 1e-3);
    const QImage page = renderPage(*doc, doc->pages[0], 72);
    const QColor centre = page.pixelColor(qRound((6.35 + 120) / 25.4 * 72), qRound((6.35 + 21) / 25.4 * 72));
    EXPECT_EQ(centre, QColor(Qt::red));
}

// Guards against a file output replacing a device or pipe with a regular file
// (the finished temporary file was renamed over the target).
TEST_F(DeviceTest, DeviceAndPipeTargetsAreWrittenNotReplaced)
{
    const auto doc = report.generate();

    const QString fifo = dir.filePath("saida.pipe");
    const QByteArray fifoPath = fifo.toLocal8Bit();
    ASSERT_EQ(mkfifo(fifoPath.constData(), 0600), 0);
    // Our own write end keeps the reader from seeing the end before the
    // output opens the pipe, and lets it finish even if the output never does.
    const int readEnd = open(fifoPath.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    const int ownWriteEnd = open(fifoPath.constData(), O_WRONLY);
    ASSERT_GE(ownWriteEnd, 0);
    fcntl(readEnd, F_SETFL, fcntl(readEnd, F_GETFL) & ~O_NONBLOCK);
    QByteArray received;
    std::thread reader([&] {
        char buf[65536];
        for (ssize_t n; (n = read(readEnd, buf, sizeof buf)) > 0;)
            received.append(buf, qsizetype(n));
    });
    EXPECT_NO_THROW(writePdf(*doc, fifo));
    close(ownWriteEnd);
    reader.join();
    close(readEnd);
    EXPECT_TRUE(received.startsWith("%PDF-"));
    struct stat st {};
    ASSERT_EQ(stat(fifo.toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A device that is always full: the write fails and says so. A node of
    // our own when we may make one, so a fault never touches /dev.
    QString full = dir.filePath("cheio");
    if (mknod(full.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
        full = "/dev/full";
    EXPECT_THROW(writePdf(*doc, full), ReportError);
    EXPECT_THROW(writeArchiveFile(*doc, full), ReportError);
    ASSERT_EQ(stat(full.toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device node is still there";
}
