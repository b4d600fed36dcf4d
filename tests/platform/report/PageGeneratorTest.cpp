/*
 * Generates a small report page by page and checks where each text and line lands, in millimetres
 * from the paper's edge. The fixture fills a data set, binds the report to it and lets each test
 * adjust elements or events before it calls generate(). The resulting document holds pages of
 * positioned items, which the tests look up by exact text or by position. Expected positions are
 * sums of margin, band offset and element offset, so they depend on the heights and margins set in
 * buildReport. Failure tests also go through printToFile to see what is left on disk.
 */
#include "ReportFixture.h"

#include "platform/report/Devices.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace report;
using namespace reporttest;

namespace {

// A4 leaves 297 - 2 * 6.35 - 20 (header) - 5 (footer) = 259.3 mm for rows of 5 mm; 259.3 / 5 =
// 51.86, so 51 whole rows fit. It must change together with the band heights in buildReport.
constexpr int kRowsPerPage = 51;

// Gives the first run whose whole text is equal, or nullptr. Part of a text does not match, so
// "Câmara 1" is not found in "Câmara 12".
const TextRun *findText(const Page &page, const QString &text)
{
    for (const TextRun *t : page.texts())
        if (t->text == text)
            return t;
    return nullptr;
}

// Counts whole-text matches, so "Página 1" does not also count "Página 1 de 3". Both stand in the
// footer and are checked separately.
int countText(const Page &page, const QString &text)
{
    return int(page.textStrings().count(text));
}

// The report reads the rows through a raw pointer. Members are destroyed in reverse order, so rows
// is declared first to outlive report.
class PageGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { setRows(120); }
    // The old data set dies at the assignment to rows, so buildReport must follow at once to point
    // the pipeline at the new one. ppOculto is hidden here because buildReport leaves it visible.
    void setRows(int n)
    {
        rows = makeRows(n);
        buildReport(report, rows.get());
        report.find<Label>("ppOculto")->setVisible(false);
    }
    std::unique_ptr<dataset::ClientDataSet> rows;
    Report report;
};

}  // namespace

TEST_F(PageGeneratorTest, HeaderFooterAndSummaryOverPages)
{
    auto doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 3);  // 51 + 51 + 18 rows
    for (const Page &page : doc->pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(countText(page, QStringLiteral("Relatório de Teste")), 1);
        // The total is already known on page 1, although the rows that decide it come later.
        EXPECT_EQ(countText(page, QStringLiteral("Página %1 de 3").arg(page.number)), 1);
        EXPECT_EQ(countText(page, QStringLiteral("Página %1").arg(page.number)), 1);
        EXPECT_EQ(countText(page, QStringLiteral("Totais")), page.number == 3 ? 1 : 0);
        EXPECT_EQ(countText(page, QStringLiteral("NÃO DEVE APARECER")), 0);
    }
    // Rows in order, each once, split at the page capacity.
    EXPECT_TRUE(findText(doc->pages[0], QStringLiteral("Câmara 51")));
    EXPECT_FALSE(findText(doc->pages[0], QStringLiteral("Câmara 52")));
    EXPECT_TRUE(findText(doc->pages[1], QStringLiteral("Câmara 52")));
    EXPECT_TRUE(findText(doc->pages[2], QStringLiteral("Câmara 120")));

    // The first detail line starts under the header; the footer sits at the bottom.
    const TextRun *first = findText(doc->pages[0], QStringLiteral("Câmara 1"));
    ASSERT_TRUE(first);
    // Margin 6.35 + header 20 + the element's own top 0.5 = 26.85 mm.
    EXPECT_NEAR(first->boxTop, 6.35 + 20 + 0.5, 1e-3);
    EXPECT_NEAR(first->boxLeft, 6.35 + 14, 1e-3);
    const TextRun *footer = findText(doc->pages[1], QStringLiteral("Página 2 de 3"));
    ASSERT_TRUE(footer);
    // The footer is placed from the bottom of the paper: 297 - 6.35 - 5 = 285.65 mm, plus the
    // element's 0.5. On a page that is not full it would not directly follow the last row.
    EXPECT_NEAR(footer->boxTop, 297 - 6.35 - 5 + 0.5, 1e-3);
    // Right-aligned: the text ends at the frame's right edge.
    EXPECT_GT(footer->x, footer->boxLeft);
}

TEST_F(PageGeneratorTest, SumsBlankWhenZeroAndFormats)
{
    auto doc = report.generate();
    const Page &last = doc->pages.back();
    // 1000 + 2000 + ... + 120000 = 7 260 000
    EXPECT_TRUE(findText(last, QStringLiteral("7.260.000")));
    // Row 12 holds 12 * 1000; the display format groups the thousands with a dot.
    EXPECT_TRUE(findText(doc->pages[0], QStringLiteral("12.000")));  // row 12
    EXPECT_TRUE(findText(doc->pages[0], QStringLiteral("05/03/2024")));

    const auto texts = last.texts();
    // Looks up by position, since a blank sum has no text to search for. The last page has 18
    // rows, so the summary starts at 6.35 + 20 + 90 = 116.35 mm and its elements 1 mm lower. The
    // left argument is the one given in buildReport, without the margin.
    auto at = [&](double left) -> const TextRun * {
        for (const TextRun *t : texts)
            if (std::abs(t->boxLeft - (6.35 + left)) < 1e-3 && std::abs(t->boxTop - (6.35 + 20 + 18 * 5 + 1)) < 1e-3)  // summary line
                return t;
        return nullptr;
    };
    const TextRun *blank = at(100);
    const TextRun *zero = at(130);
    ASSERT_TRUE(blank);
    ASSERT_TRUE(zero);
    // A blank sum still yields a run at its place, with empty text. Both sums add up the same
    // zeros and differ only in setBlankWhenZero.
    EXPECT_EQ(blank->text, "");
    EXPECT_EQ(zero->text, "0");
}

TEST_F(PageGeneratorTest, EmptyPipelineGivesOnePageWithHeaderAndSummary)
{
    setRows(0);
    auto doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 1);
    EXPECT_TRUE(findText(doc->pages[0], QStringLiteral("Relatório de Teste")));
    EXPECT_TRUE(findText(doc->pages[0], QStringLiteral("Totais")));
    EXPECT_TRUE(findText(doc->pages[0], QStringLiteral("Página 1 de 1")));
}

TEST_F(PageGeneratorTest, SummaryMovesToNewPageWhenItDoesNotFit)
{
    // 51 rows take 255 of the 259.3 mm, which leaves 4.3 mm.
    setRows(kRowsPerPage);  // the page is full; the 8 mm summary cannot follow
    auto doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 2);
    EXPECT_FALSE(findText(doc->pages[0], QStringLiteral("Totais")));
    EXPECT_TRUE(findText(doc->pages[1], QStringLiteral("Totais")));
    EXPECT_TRUE(findText(doc->pages[1], QStringLiteral("Relatório de Teste")));
    EXPECT_TRUE(findText(doc->pages[1], QStringLiteral("Página 2 de 2")));
    // Guards against the page the summary leaves losing its footer.
    const double footerTop = 297.0 - 6.35 - 5.0;
    // The first value is the index into pages, which starts at 0; the printed page number is one
    // higher.
    for (const auto &[page, caption] : {std::pair{0, "Página 1 de 2"}, std::pair{1, "Página 2 de 2"}}) {
        const TextRun *pageSet = findText(doc->pages[size_t(page)], QString::fromUtf8(caption));
        ASSERT_TRUE(pageSet) << caption;
        EXPECT_NEAR(pageSet->boxTop, footerTop + 0.5, 1e-3) << caption;
        EXPECT_TRUE(findText(doc->pages[size_t(page)], QStringLiteral("Página %1").arg(page + 1))) << caption;
        const auto lines = doc->pages[size_t(page)].lines();
        // Both ends must lie at the footer's top, so the vertical line beside the rows cannot
        // satisfy this.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const LineItem *l) {
            return std::abs(l->y1 - footerTop) < 1e-3 && std::abs(l->y2 - footerTop) < 1e-3;
        })) << "the footer's rule on page " << page + 1;
    }
}

TEST_F(PageGeneratorTest, RunTimeGeometryAndVisibility)
{
    auto *qtd = report.find<DBText>("ppQtd");
    ASSERT_TRUE(qtd);
    // Inches are stored as millimetres: 5.0 * 25.4 = 127. The value replaces the left of 60 mm
    // from buildReport, and the margin is added only when the page is laid out.
    qtd->setLeftInches(5.0);
    qtd->setWidthInches(1.0);
    EXPECT_NEAR(qtd->left(), 127.0, 1e-9);
    EXPECT_NEAR(qtd->widthInches(), 1.0, 1e-9);
    report.find<DBText>("ppData")->setVisible(false);

    auto doc = report.generate();
    // "1.000" is the quantity of row 1; its number column prints a plain "1", so the lookup cannot
    // hit the wrong element.
    const TextRun *row1 = findText(doc->pages[0], QStringLiteral("1.000"));
    ASSERT_TRUE(row1);
    EXPECT_NEAR(row1->boxLeft, 6.35 + 127.0, 1e-3);
    EXPECT_NEAR(row1->boxWidth, 25.4, 1e-3);
    EXPECT_FALSE(findText(doc->pages[0], QStringLiteral("05/03/2024")));
}

TEST_F(PageGeneratorTest, VerticalLinesSpanTheDetailLinesOfAPage)
{
    auto doc = report.generate();
    int vertical = 0;
    for (const LineItem *l : doc->pages[0].lines()) {
        // Skips horizontal lines such as the footer's rule.
        if (l->x1 != l->x2)
            continue;
        ++vertical;
        EXPECT_NEAR(l->x1, 6.35 + 1, 1e-3);
        EXPECT_NEAR(l->y1, 6.35 + 20, 1e-3);
        // 6.35 + 20 + 51 * 5 = 281.35 mm, the bottom of the last row.
        EXPECT_NEAR(l->y2, 6.35 + 20 + kRowsPerPage * 5.0, 1e-3);
        EXPECT_FLOAT_EQ(l->widthPt, 0.75f);
    }
    // The line element belongs to the detail band, yet the page holds one line over all 51 rows
    // rather than 51 short pieces.
    EXPECT_EQ(vertical, 1);
}

TEST_F(PageGeneratorTest, DetailBeforePrintSeesItsRowAndItsEditsPrint)
{
    std::vector<int> seen;
    // Runs before the row's values are read for printing and summing, which is why an edit posted
    // here reaches the totals.
    report.detail().beforePrint = [&](Band &) {
        const int rec = report.pipeline().recNo();
        seen.push_back(rec);
        EXPECT_EQ(report.pipeline().value("NUMERO").toInt(), rec);
        rows->edit();
        rows->fieldByName("ZERO").setValue(double(rec * 2));
        rows->post();
    };
    bool reportEvent = false;
    // True only if the report's event fires before the first detail event.
    report.beforePrint = [&](Report &) { reportEvent = seen.empty(); };

    auto doc = report.generate();
    EXPECT_TRUE(reportEvent);
    // Exactly one event per row: the page total in the footer must not cost a second pass that
    // fires events again. It is fatal because the loop below indexes seen.
    ASSERT_EQ(seen.size(), 120u);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(seen[size_t(i)], i + 1);
    // The sums take the values written by the event: 2 * (1 + ... + 120).
    EXPECT_TRUE(findText(doc->pages.back(), QStringLiteral("14.520")));
}

TEST_F(PageGeneratorTest, EventExceptionStopsGenerationAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("Relatorio.pdf");
    report.detail().beforePrint = [&](Band &) {
        // Row 60 is on the second page, so one page is already complete when the event throws.
        if (report.pipeline().recNo() == 60)
            throw std::runtime_error("falha no evento");
    };
    EXPECT_THROW(report.generate(), std::runtime_error);
    // A partly generated document must not end up in the cache.
    EXPECT_FALSE(report.cachedDocument());
    EXPECT_THROW(report.printToFile(target, DeviceType::Pdf), std::runtime_error);
    EXPECT_FALSE(QFile::exists(target));
    // Checks the whole folder, so a temporary file under another name would also be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);

    // A good file already there stays as it was.
    {
        QFile good(target);
        ASSERT_TRUE(good.open(QIODevice::WriteOnly));
        good.write("bom");
    }
    EXPECT_THROW(report.printToFile(target, DeviceType::Pdf), std::runtime_error);
    QFile after(target);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), "bom");
}

TEST_F(PageGeneratorTest, PageCacheKeepsTheLastGeneration)
{
    EXPECT_EQ(report.generationCount(), 0);
    auto doc = report.generate();
    // Compares the pointers: the cache holds the very document that generate() returned.
    EXPECT_EQ(report.cachedDocument(), doc);
    EXPECT_EQ(report.generationCount(), 1);
    report.setCachePages(false);
    report.generate();
    EXPECT_FALSE(report.cachedDocument());
}

TEST(ReportSettings, DeviceNamesAndFileNames)
{
    Report r;
    EXPECT_EQ(r.paperSizeCode(), 9);
    EXPECT_EQ(r.paperSize(), QSizeF(210, 297));
    EXPECT_EQ(r.documentName(), "Report");
    r.setDeviceType(QStringLiteral("Printer"));
    EXPECT_EQ(r.deviceType(), DeviceType::Printer);
    r.setDeviceType(QStringLiteral("PDF"));
    EXPECT_EQ(r.deviceType(), DeviceType::Pdf);
    // An unknown device name is an error and not a silent fallback.
    EXPECT_THROW(r.setDeviceType(QStringLiteral("Fax")), ReportError);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(Report::expandFileName(r.textFileName()), docs + "/Report.pdf");
    EXPECT_EQ(Report::expandFileName(r.archiveFileName()), docs + "/ReportArchive.raf");
}

TEST_F(PageGeneratorTest, HeaderThatMayGrowPushesTheDetailDown)
{
    report.header().setCanGrow(true);
    report.find<Label>("ppCabQtd")->setTop(30);  // bottom at 34 mm, band 20 mm
    auto doc = report.generate();
    const TextRun *first = findText(doc->pages[0], QStringLiteral("Câmara 1"));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->boxTop, 6.35 + 34 + 0.5, 1e-3);
    // A fixed header keeps its height; the element then overlaps the rows.
    report.header().setCanGrow(false);
    // generate() lays out again from the current settings even though a document is cached. The
    // first row returns from 40.85 to 26.85 mm.
    doc = report.generate();
    EXPECT_NEAR(findText(doc->pages[0], QStringLiteral("Câmara 1"))->boxTop, 6.35 + 20 + 0.5, 1e-3);
}
