#include "ReportFixture.h"

#include "platform/report/Archive.h"
#include "platform/report/Devices.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"
#include "platform/report/TextMetrics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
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

namespace {

// A page (the first unless told) rasterised from a PDF, as a reader shows it.
QImage rasterisedPdf(const QString &pdf, const QString &prefix, int dpi, int page = 1)
{
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-png",
                         "-singlefile", pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage(prefix + ".png");
}

bool isInk(QRgb pixel) { return qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200; }

struct InkCount {
    int inside = 0;   // per box, in the order given
    int outside = 0;  // anywhere else on the page
};

// Counts dark pixels inside each box (mm on the paper, widened by one pixel
// for antialiasing) and outside all of them.
std::vector<int> inkInBoxes(const QImage &image, const std::vector<QRectF> &boxesMm, double dpi, int *outside)
{
    const double pxPerMm = dpi / 25.4;
    std::vector<QRect> boxes;
    for (const QRectF &b : boxesMm)
        boxes.push_back(QRect(QPoint(int(std::floor(b.left() * pxPerMm)) - 1, int(std::floor(b.top() * pxPerMm)) - 1),
                              QPoint(int(std::ceil(b.right() * pxPerMm)) + 1, int(std::ceil(b.bottom() * pxPerMm)) + 1)));
    std::vector<int> inside(boxes.size(), 0);
    *outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            bool in = false;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i].contains(x, y)) {
                    ++inside[i];
                    in = true;
                }
            if (!in)
                ++*outside;
        }
    return inside;
}

}  // namespace

// Guards against fixed-width texts that run over their neighbours: a text
// element that does not grow is cut at its frame, sideways and vertically,
// by every device, while an auto-sized one shows all of its text.
TEST(FixedFrames, TextIsCutAtTheFrameOnEveryDevice)
{
    auto rows = makeRows(0);
    Report r;
    r.setPaperSizeCode(9);
    r.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r.pipeline().setDataSet(rows.get());
    r.header().setHeight(120.0);
    r.detail().setHeight(5.0);
    const QString longText = QStringLiteral("CAMARA DE MATURACAO E RESFRIAMENTO 0001");
    struct Case {
        const char *name;
        TextAlign align;
        double left, top, width, height, points;
    };
    const std::vector<Case> fixed = {
        {"ppEsquerda", TextAlign::Left, 60, 5, 20, 4, 8},     // runs out on the right
        {"ppDireita", TextAlign::Right, 60, 25, 20, 4, 8},    // runs out on the left
        {"ppCentro", TextAlign::Center, 60, 45, 20, 4, 8},    // runs out on both sides
        {"ppBaixa", TextAlign::Left, 60, 65, 40, 2.5, 16},    // taller than its frame
    };
    std::vector<QRectF> boxes;
    for (const Case &c : fixed) {
        auto &l = r.header().add<Label>(c.name, c.left, c.top, c.width, c.height);  // fixed width
        l.setCaption(c.points > 10 ? QStringLiteral("Ágil gjpq Ç") : longText);
        l.setFont("Arial", c.points);
        l.setAlignment(c.align);
        boxes.push_back(QRectF(6.35 + c.left, 6.35 + c.top, c.width, c.height));
    }
    // Auto-sized: the frame takes the text's width, nothing is cut.
    auto &grows = r.header().add<Label>("ppCresce", 60, 90, 10, 4);
    grows.setCaption(longText);
    grows.setAutoSize(true);
    const auto doc = r.generate();
    ASSERT_EQ(doc->pageCount(), 1);
    const auto texts = doc->pages[0].texts();
    ASSERT_EQ(texts.size(), fixed.size() + 1);
    boxes.push_back(QRectF(texts.back()->boxLeft, texts.back()->boxTop, texts.back()->boxWidth, texts.back()->boxHeight));
    ASSERT_GT(boxes.back().width(), 40.0) << "the auto-sized frame grows with its text";

    QTemporaryDir dir;
    constexpr int dpi = 150;
    const QString pdf = dir.filePath("molduras.pdf");
    writePdf(*doc, pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("impressora.pdf"));
    printDocument(*doc, printer);
    const QStringList png = writePngPages(*doc, dir.filePath("molduras.png"), dpi);
    ASSERT_EQ(png.size(), 1);
    const std::vector<std::pair<const char *, QImage>> devices = {
        {"png", QImage(png[0])},
        {"pdf", rasterisedPdf(pdf, dir.filePath("pdf"), dpi)},
        {"printer", rasterisedPdf(dir.filePath("impressora.pdf"), dir.filePath("impressora"), dpi)},
    };
    for (const auto &[device, image] : devices) {
        ASSERT_FALSE(image.isNull()) << device;
        int outside = 0;
        const std::vector<int> inside = inkInBoxes(image, boxes, dpi, &outside);
        EXPECT_EQ(outside, 0) << device << ": ink outside the frames";
        for (size_t i = 0; i < inside.size(); ++i)
            EXPECT_GT(inside[i], 20) << device << ": frame " << i << " shows its text";
    }
}

namespace {

// Width in mm of the ink in the horizontal strip of a run's frame.
double inkWidthInStrip(const QImage &image, const TextRun &run, double dpi)
{
    const double pxPerMm = dpi / 25.4;
    const int top = int(std::ceil(run.boxTop * pxPerMm)) + 1;
    const int bottom = int(std::floor((run.boxTop + run.boxHeight) * pxPerMm)) - 1;
    int first = image.width(), last = -1;
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < first ? 0.0 : (last - first + 1) / pxPerMm;
}

}  // namespace

// Guards against cutting what the reader cannot see is cut: "Página 10" in a
// frame made for "Página 9" printed as "Página 1", and a count wider than
// its column lost its leading digits. Numbers and system variables are drawn
// whole, past their frame when they must; only a description is cut.
TEST(FixedFrames, NumbersAndPageCaptionsAreDrawnWhole)
{
    auto rows = makeRows(600);
    Report r;
    r.setPaperSizeCode(9);
    r.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r.pipeline().setDataSet(rows.get());
    r.header().setHeight(5.0);
    r.detail().setHeight(5.0);
    r.footer().setHeight(5.0);
    // One element a band line, so each strip holds a single run.
    auto &count = r.detail().add<DBText>("ppQtd", 60, 0.5, 7.9, 4);  // "100.000" needs more
    count.setFieldName("QTD");
    count.setDisplayFormat("#,0;-#,0");
    count.setAlignment(TextAlign::Right);
    auto &caption = r.footer().add<SystemVariable>("ppPagina", 100, 0.5, 11, 3.5);  // fits "Página 9"
    caption.setVariable(SystemVariable::Variable::PageNoDesc);
    auto &sum = r.header().add<DBCalc>("ppSoma", 60, 0.5, 7.9, 4);
    sum.setFieldName("QTD");
    sum.setDisplayFormat("#,0;-#,0");
    sum.setAlignment(TextAlign::Right);
    const auto doc = r.generate();
    ASSERT_GE(doc->pageCount(), 10);
    const Page &page = doc->pages[9];

    // The runs to look at on page 10: the caption, the sum so far, the first count.
    const auto texts = page.texts();
    ASSERT_GE(texts.size(), 3u);
    ASSERT_EQ(texts.back()->text, QStringLiteral("Página 10"));
    const std::vector<const TextRun *> runs = {texts[0], texts[1], texts.back()};
    for (const TextRun *t : runs)
        ASSERT_GT(measureText(doc->fonts[t->font], t->text).widthMm, t->boxWidth + 1.0)
            << t->text.toStdString() << " must not fit its frame for this case";

    QTemporaryDir dir;
    constexpr int dpi = 150;
    const QString pdf = dir.filePath("pagina.pdf");
    writePdf(*doc, pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("impressora.pdf"));
    printDocument(*doc, printer);
    const std::vector<std::pair<const char *, QImage>> devices = {
        {"png", renderPage(*doc, page, dpi)},
        {"pdf", rasterisedPdf(pdf, dir.filePath("pdf"), dpi, 10)},
        {"printer", rasterisedPdf(dir.filePath("impressora.pdf"), dir.filePath("impressora"), dpi, 10)},
    };
    for (const auto &[device, image] : devices) {
        ASSERT_FALSE(image.isNull()) << device;
        for (const TextRun *t : runs)
            EXPECT_GT(inkWidthInStrip(image, *t, dpi), measureText(doc->fonts[t->font], t->text).widthMm - 1.0)
                << device << ": \"" << t->text.toStdString() << "\" is drawn whole";
    }
}
