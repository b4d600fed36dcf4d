// The R211 page with texts longer than their columns: a 40-character chamber
// description, a long place in the SIF line and a destination code of more
// than four characters, as the plant's database may hold them.
#include "R211Session.h"
#include "host/export/R211Workbook.h"
#include "host/export/WorkbookReader.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211Csv.h"
#include "reports/R211Run.h"
#include "platform/report/PagePainter.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/NullableDateEdit.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using fixtures::r211::R211HandFixture;
using r211test::R211Session;
using Window = TF_RMapeamentoRebaixamentoPHMaturacaoCamara;

namespace {

const QString kLongDescription = QStringLiteral("CAMARA DE MATURACAO E RESFRIAMENTO 00001");  // 40 characters
const QString kLongPlace = QStringLiteral("Planta Industrial de Abate e Desossa de Bovinos do Município de São Gabriel do Oeste");

class R211LongTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        session = new R211Session();
        auto &admin = session->plant.admin();
        admin.exec(QStringLiteral("UPDATE \"ZARKO_MAT.CAMARA\" SET DESCRICAO = ?1"), {kLongDescription});
        admin.exec(QStringLiteral("UPDATE \"ZARKO_PCP.LINHA_PRODUCAO\" SET LOCAL_PRODUCAO = ?1 WHERE ID_LINHA_PRODUCAO = 100"),
                   {kLongPlace});
        admin.exec(QStringLiteral("UPDATE \"ZARKO_PEC.DESTINO_ABATE\" SET SIGLA = 'CHINA1' WHERE ID_DESTINO_ABATE = 2"));
    }
    static void TearDownTestSuite()
    {
        delete session;
        session = nullptr;
    }

    // The six-destination run of line 100, its pages generated.
    std::shared_ptr<const report::Document> generate(Window &w)
    {
        const auto &c = R211HandFixture::sixDestinations();
        w.DBLookupComboBoxLinha->setKeyValue(double(c.line));
        w.cxDateEditDataAbate->setDate(c.date);
        w.PrepareReport();
        return w.ppRelatorio.generate();
    }

    static R211Session *session;
};

R211Session *R211LongTexts::session = nullptr;

constexpr double kDpi = 150;

QRect pixelBox(const report::TextRun &t)
{
    const double px = kDpi / 25.4;
    // One pixel of slack on each side for antialiasing at the cut.
    return QRect(QPoint(int(std::floor(t.boxLeft * px)) - 1, int(std::floor(t.boxTop * px)) - 1),
                 QPoint(int(std::ceil((t.boxLeft + t.boxWidth) * px)) + 1, int(std::ceil((t.boxTop + t.boxHeight) * px)) + 1));
}

}  // namespace

// Guards against a long description running over the next columns and a long
// SIF line running out of the header box: what a text element adds to the
// page (the page with it against the page without it) lies inside its frame.
TEST_F(R211LongTexts, NoInkCrossesTheFramesOfLongTexts)
{
    Window w;
    const auto doc = generate(w);
    ASSERT_GE(doc->pageCount(), 1);
    const report::Page &page = doc->pages[0];
    const QImage full = report::renderPage(*doc, page, kDpi);
    if (const QString dir = qEnvironmentVariable("R211_SNAPSHOT_DIR"); !dir.isEmpty())
        full.save(QDir(dir).filePath(QStringLiteral("r211-long-texts.png")));

    int descriptions = 0, sifLines = 0;
    for (size_t i = 0; i < page.items.size(); ++i) {
        const auto *run = std::get_if<report::TextRun>(&page.items[i]);
        if (!run)
            continue;
        const bool description = run->text == kLongDescription;
        const bool sif = run->text.endsWith(kLongPlace);
        if (!description && !sif)
            continue;
        descriptions += description;
        sifLines += sif;
        report::Page without = page;
        without.items.erase(without.items.begin() + std::ptrdiff_t(i));
        const QImage rest = report::renderPage(*doc, without, kDpi);
        ASSERT_EQ(rest.size(), full.size());
        const QRect box = pixelBox(*run);
        int inside = 0, outside = 0;
        for (int y = 0; y < full.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(full.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(rest.constScanLine(y));
            for (int x = 0; x < full.width(); ++x)
                if (a[x] != b[x])
                    ++(box.contains(x, y) ? inside : outside);
        }
        EXPECT_GT(inside, 50) << run->text.toStdString() << ": the text shows in its frame";
        EXPECT_EQ(outside, 0) << run->text.toStdString() << ": pixels changed outside the frame";
    }
    EXPECT_GE(descriptions, 2);
    EXPECT_EQ(sifLines, 1);
}

// Guards against a heading of more than four characters: the destination
// column's heading holds the code's first four.
TEST_F(R211LongTexts, DestinationHeadingHoldsTheFirstFourCharacters)
{
    Window w;
    const auto doc = generate(w);
    auto &ds = w.cds_Relatorio;
    ASSERT_GT(ds.recordCount(), 0);
    QStringList headings;
    for (int k = 1; k <= 6; ++k)
        headings << ds.fieldByName(QStringLiteral("CABECALHO%1").arg(k)).asString();
    EXPECT_TRUE(headings.contains(QStringLiteral("CHIN"))) << headings.join('|').toStdString();
    for (const QString &h : headings)
        EXPECT_LE(h.size(), 4) << h.toStdString();
    const QStringList texts = doc->pages[0].textStrings();
    EXPECT_TRUE(texts.contains(QStringLiteral("CHIN")));
    EXPECT_FALSE(texts.contains(QStringLiteral("CHINA1")));
}

// Guards against the four-character cut of destination codes drifting apart
// between outputs (it was written once for the page and again for the CSV
// and workbook headings): the page, the CSV and the workbook of one run show
// the same cut heading, and none the whole code.
TEST_F(R211LongTexts, EveryOutputCutsTheDestinationCodeTheSameWay)
{
    const auto &c = R211HandFixture::sixDestinations();
    r211::ReportRun run(&session->library->DBXConnection);
    run.prepare(double(c.line), c.date);
    const auto doc = run.generate();
    const QString cut = r211::destinationHeading(QStringLiteral("CHINA1"));
    ASSERT_EQ(cut, QStringLiteral("CHIN"));
    EXPECT_TRUE(run.columnHeadings().contains(cut)) << run.columnHeadings().join('|').toStdString();

    QStringList page;
    for (const report::Page &p : doc->pages)
        page << p.textStrings();
    const QStringList csv = QString::fromUtf8(r211::reportRowsAsCsv(run.cds_Relatorio)).split(QRegularExpression("[;\r\n]"));
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("r211.xlsx"));
    r211export::writeWorkbook(run, xlsx);
    QStringList workbook;
    for (const exporttest::Cell &cell : exporttest::readWorkbook(xlsx).cells)
        workbook << cell.text;
    for (const auto &[output, texts] : {std::pair{"page", page}, std::pair{"csv", csv}, std::pair{"xlsx", workbook}}) {
        EXPECT_TRUE(texts.contains(cut)) << output;
        EXPECT_FALSE(texts.contains(QStringLiteral("CHINA1"))) << output;
    }
}
