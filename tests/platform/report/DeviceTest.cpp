#include "ReportFixture.h"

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
