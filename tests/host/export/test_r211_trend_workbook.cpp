// r211-export --trend --xlsx: the day-by-day table read back from the
// workbook's parts against the CSV of the same range, and the native charts
// over it drawn by a spreadsheet program (LibreOffice Calc, headless): their
// titles and axis names in the printed text, their lines in the page's ink
// against the same workbook written without them.
#include "ExportProcess.h"
#include "TrendPlant.h"
#include "WorkbookReader.h"
#include "data/ModuleSession.h"
#include "host/export/TrendWorkbook.h"
#include "reports/R211Trend.h"
#include "reports/R211TrendModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using exporttest::cellName;

namespace {

const QDate kEnd(2026, 6, 30);
constexpr int kDemoDays = 12;
// Two days before the demo's first and one after its last: days without slaughter.
const QDate kFrom = kEnd.addDays(-(kDemoDays - 1) - 2);
const QDate kTo = kEnd.addDays(1);

QList<QStringList> readCsv(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QStringList> lines;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        lines << line.split(u';');
    return lines;
}

double dateSerial(const QString &ddMMyyyy)
{
    return double(QDate(1899, 12, 30).daysTo(QDate::fromString(ddMMyyyy, "dd/MM/yyyy")));
}

// The workbooks as a spreadsheet program prints them: converted to PDF by
// LibreOffice Calc (headless, a profile of its own in `dir`).
void printBySpreadsheet(const QStringList &workbooks, const QString &dir)
{
    QProcess office;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir);
    office.setProcessEnvironment(env);
    office.setWorkingDirectory(dir);
    office.start("soffice", QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(dir + "/profile").toString(),
                                        "--headless", "--convert-to", "pdf", "--outdir", dir}
                                + workbooks);
    ASSERT_TRUE(office.waitForFinished(180000));
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
}

QString pdfText(const QString &pdf)
{
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.waitForFinished(60000));
    return QString::fromUtf8(text.readAllStandardOutput());
}

struct Ink {
    qint64 dark = 0, phRed = 0, maturationBlue = 0;
};

// The first printed page at 100 dpi: its ink and the charts' line colours.
Ink firstPageInk(const QString &pdf)
{
    QProcess raster;
    raster.start("pdftoppm", {"-r", "100", "-f", "1", "-l", "1", "-png", pdf, pdf + "-pagina"});
    EXPECT_TRUE(raster.waitForFinished(60000));
    const QStringList pages = QDir(QFileInfo(pdf).absolutePath()).entryList({QFileInfo(pdf).fileName() + "-pagina*.png"});
    EXPECT_EQ(pages.size(), 1);
    const QImage image = QImage(QFileInfo(pdf).absolutePath() + u'/' + pages.value(0)).convertToFormat(QImage::Format_RGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            ink.dark += std::min({r, g, b}) < 200 ? 1 : 0;
            ink.phRed += r > 140 && g < 90 && b < 90 ? 1 : 0;
            ink.maturationBlue += r < 90 && g < 140 && b > 130 ? 1 : 0;
        }
    }
    return ink;
}

}  // namespace

// Guards against a workbook whose table drifts from the CSV, writes zeros for
// a day without slaughter, dates as text, or charts a spreadsheet program
// does not draw.
TEST(R211TrendWorkbook, TableIsTheCsvAndTheChartsAreDrawnWhenOpened)
{
    exporttest::TrendPlant plant(kDemoDays, kEnd);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("tendencia.xlsx"), csvPath = dir.filePath("tendencia.csv");
    const auto r = exporttest::runExporter(plant.trendArguments(kFrom, kTo)
                                               + QStringList{"--all-lines", "--xlsx", xlsx, "--csv", csvPath},
                                           plant.environment());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    using namespace r211export::trendbook;
    const QList<QStringList> csv = readCsv(csvPath);
    const int days = int(kFrom.daysTo(kTo)) + 1;
    constexpr int series = 3;  // the total and the two lines
    ASSERT_EQ(csv.size(), 1 + days * series);
    const QStringList header = csv.first();
    const exporttest::Sheet sheet = exporttest::readWorkbook(xlsx);
    EXPECT_EQ(sheet.name.toStdString(), sheetName);
    EXPECT_EQ(sheet.cells.value(cellName(titleRow, 0)).text.toStdString(), "Tendência Rebaixamento PH e Maturação");
    EXPECT_EQ(sheet.cells.value(cellName(firstHeadingRow, 0)).text.left(10).toStdString(), "Empresa: 1");

    // The sheet's columns, as the model orders them for it, each found in the CSV by its name.
    r211::TrendRequest request{1, std::nullopt, kFrom, kTo};
    request.lookBackDays = r211::lookBackDays(r211::TrendPeriodKind::Day, kFrom);
    r211::TrendData data;
    {
        data::ModuleSession session({plant.path(), plant.user(), plant.password(), QStringLiteral("1"), plant.rolePassword()});
        data = r211::readTrend(&session.connection(), request);
    }
    const r211::TrendModel model(data);
    const QList<r211::TrendColumn> columns = r211export::trendWorkbookColumns(model);
    ASSERT_EQ(columns.size(), header.size());
    QList<int> csvColumn;
    for (int c = 0; c < columns.size(); ++c) {
        csvColumn << int(header.indexOf(columns[c].csvName));
        ASSERT_GE(csvColumn.last(), 0) << columns[c].csvName.toStdString();
        EXPECT_EQ(sheet.cells.value(cellName(headRow, c)).text.toStdString(), columns[c].heading.toStdString()) << c;
    }
    // The domestic market's total is never headed like a destination code.
    EXPECT_TRUE(header.contains("MERCADO_INTERNO"));
    for (const r211::TrendColumn &c : columns)
        if (c.kind == r211::TrendColumn::Kind::DomesticMarket) {
            EXPECT_EQ(c.heading.toStdString(), "Total mercado interno");
        }

    int slaughterDays = 0;
    const int lineColumn = int(header.indexOf("LINHA_PRODUCAO"));
    ASSERT_GE(lineColumn, 0);
    for (int d = 1; d < csv.size(); ++d) {
        const QStringList &day = csv[d];
        // CSV: each period's total, then its lines; the sheet: the total's periods, then each line's.
        const int period = (d - 1) / series, serie = (d - 1) % series;
        EXPECT_EQ(day[lineColumn].toStdString(), serie == 0 ? "Todas" : std::to_string(serie));
        const int row = firstDayRow + serie * days + period;
        SCOPED_TRACE((day[0] + " " + day[lineColumn]).toStdString());
        const exporttest::Cell date = sheet.cells.value(cellName(row, 0));
        EXPECT_FALSE(date.isText());
        EXPECT_EQ(date.number.toDouble(), dateSerial(day[0]));
        EXPECT_EQ(date.format.toStdString(), "dd/mm/yyyy");
        if (serie == 0)
            slaughterDays += day[header.indexOf("HABILITADOS")].isEmpty() ? 0 : 1;
        for (int c = 1; c < columns.size(); ++c) {
            const QString reference = cellName(row, c);
            const QString value = day[csvColumn[c]];
            if (value.isEmpty()) {
                // Nothing, not a zero: a gap in the charts.
                EXPECT_FALSE(sheet.cells.contains(reference)) << reference.toStdString();
                continue;
            }
            ASSERT_TRUE(sheet.cells.contains(reference)) << reference.toStdString() << " " << header[csvColumn[c]].toStdString();
            const exporttest::Cell cell = sheet.cells.value(reference);
            if (c == lineColumn) {
                EXPECT_EQ(cell.text.toStdString(), value.toStdString());
                continue;
            }
            EXPECT_FALSE(cell.isText()) << reference.toStdString();
            if (value.contains(u',')) {
                EXPECT_NEAR(cell.number.toDouble(), QString(value).replace(u',', u'.').toDouble(), 0.00005)
                    << reference.toStdString();
                EXPECT_EQ(cell.format.toStdString(), "0.00%");
            } else {
                EXPECT_EQ(cell.number.toStdString(), value.toStdString()) << reference.toStdString();
            }
        }
    }
    EXPECT_EQ(slaughterDays, kDemoDays);

    // The chambers' sheet: each chamber's row of pH shares by period, as the model has them.
    const exporttest::Sheet chambers = exporttest::readWorkbook(xlsx, 2);
    EXPECT_EQ(chambers.name.toStdString(), chambersSheetName);
    ASSERT_FALSE(model.chambers().isEmpty());
    for (int p = 0; p < model.periodCount(); ++p)
        EXPECT_EQ(chambers.cells.value(cellName(chambersHeadRow, firstPeriodColumn + p)).number.toDouble(),
                  dateSerial(model.total().points[p].figures.date.toString("dd/MM/yyyy")));
    int filled = 0;
    for (int k = 0; k < model.chambers().size(); ++k) {
        const r211::TrendChamber &c = model.chambers()[k];
        EXPECT_EQ(chambers.cells.value(cellName(firstChamberRow + k, 0)).number.toDouble(), c.number);
        EXPECT_EQ(chambers.cells.value(cellName(firstChamberRow + k, 1)).number.toDouble(), c.line);
        for (int p = 0; p < model.periodCount(); ++p) {
            const auto cp = model.chamberPeriod(c, p);
            const QString reference = cellName(firstChamberRow + k, firstPeriodColumn + p);
            if (!cp || !cp->phShare()) {
                EXPECT_FALSE(chambers.cells.contains(reference)) << reference.toStdString();
                continue;
            }
            ++filled;
            EXPECT_NEAR(chambers.cells.value(reference).number.toDouble(), *cp->phShare(), 1e-9) << reference.toStdString();
        }
    }
    EXPECT_GT(filled, model.periodCount());

    // The same figures without the charts, to tell the charts' ink from the table's.
    const QString bare = dir.filePath("sem-graficos.xlsx");
    r211export::writeTrendWorkbook(model, bare, false);
    printBySpreadsheet({xlsx, bare}, dir.path());
    const QString printed = pdfText(dir.filePath("tendencia.pdf")), printedBare = pdfText(dir.filePath("sem-graficos.pdf"));
    ASSERT_FALSE(printedBare.isEmpty());
    for (const char *text : {sharesChartTitle, enabledChartTitle, shareAxis, enabledAxis}) {
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << " in:\n" << printed.toStdString();
        EXPECT_FALSE(printedBare.contains(QString::fromUtf8(text))) << text;
    }
    // The date axis of each chart is named as the table's first column.
    EXPECT_EQ(printed.count(QString::fromUtf8(dateAxis)), printedBare.count(QString::fromUtf8(dateAxis)) + 2);
    const Ink charts = firstPageInk(dir.filePath("tendencia.pdf")), table = firstPageInk(dir.filePath("sem-graficos.pdf"));
    EXPECT_GT(charts.dark, table.dark + 2000) << "charts " << charts.dark << ", table alone " << table.dark;
    EXPECT_GT(charts.phRed, 100);
    EXPECT_GT(charts.maturationBlue, 100);
    EXPECT_LT(table.phRed + table.maturationBlue, 20);

    // Printed readable at A4: the table's words at least 8 points high (text
    // of about 7 points), and its headings broken between words only.
    QProcess boxes;
    boxes.start("pdftotext", {"-bbox", dir.filePath("sem-graficos.pdf"), "-"});
    ASSERT_TRUE(boxes.waitForFinished(60000));
    const QString words = QString::fromUtf8(boxes.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int dates = 0, headingWords = 0;
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const auto m = it.next();
        const QString text = m.captured(5);
        if (QDate::fromString(text, "dd/MM/yyyy").isValid()) {
            ++dates;
            EXPECT_GE(m.captured(4).toDouble() - m.captured(2).toDouble(), 8.0) << text.toStdString() << " printed too small";
        }
        if (text.startsWith(QStringLiteral("Desclassifica"))) {
            ++headingWords;
            EXPECT_EQ(text.toStdString(), "Desclassificados") << "a heading broken inside a word";
        }
    }
    EXPECT_GT(dates, kDemoDays);
    EXPECT_GE(headingWords, 2);
}

// Guards against charts whose series miss the last period (a range one row
// short) or run into the lines' rows, and charts without the averages and limits.
TEST(R211TrendWorkbook, ChartsRunOverEveryPeriodOfTheTotalWithAveragesAndLimits)
{
    exporttest::TrendPlant plant(kDemoDays, kEnd);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("tendencia.xlsx");
    r211::TrendRequest request{1, std::nullopt, kFrom, kTo};
    request.lookBackDays = r211::lookBackDays(r211::TrendPeriodKind::Day, kFrom);
    r211::TrendData data;
    {
        data::ModuleSession session({plant.path(), plant.user(), plant.password(), QStringLiteral("1"), plant.rolePassword()});
        data = r211::readTrend(&session.connection(), request);
    }
    const r211::TrendModel model(data, {std::nullopt, 0.02, std::nullopt});
    r211export::writeTrendWorkbook(model, xlsx);
    using namespace r211export::trendbook;
    const QString first = QString::number(firstDayRow + 1), last = QString::number(firstDayRow + model.periodCount());
    // The last period has slaughter, so a range that stops short loses a day of the chart.
    ASSERT_TRUE(model.total().points.last().figures.slaughter || model.total().points[model.periodCount() - 2].figures.slaughter);
    QStringList names;
    for (const char *part : {"xl/charts/chart1.xml", "xl/charts/chart2.xml"}) {
        QProcess unzip;
        unzip.start("unzip", {"-p", xlsx, part});
        ASSERT_TRUE(unzip.waitForFinished(30000));
        const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
        const QRegularExpression range(QStringLiteral("<c:f>[^<]*!\\$[A-Z]+\\$(\\d+):\\$[A-Z]+\\$(\\d+)</c:f>"));
        int ranges = 0;
        for (auto it = range.globalMatch(xml); it.hasNext(); ++ranges) {
            const auto m = it.next();
            EXPECT_EQ(m.captured(1).toStdString(), first.toStdString()) << part;
            EXPECT_EQ(m.captured(2).toStdString(), last.toStdString()) << part;
        }
        EXPECT_GE(ranges, 2) << part;
        const QRegularExpression name(QStringLiteral("<c:tx><c:v>([^<]*)</c:v></c:tx>"));
        for (auto it = name.globalMatch(xml); it.hasNext();)
            names << it.next().captured(1);
    }
    for (const QString &expected : {model.averageName(r211::TrendShare::Ph), model.averageName(r211::TrendShare::Maturation),
                                    QStringLiteral("Limite superior PH"), QStringLiteral("Limite superior Maturação"),
                                    QStringLiteral("Meta PH")})
        EXPECT_TRUE(names.contains(expected)) << expected.toStdString() << " in " << names.join(", ").toStdString();
}
