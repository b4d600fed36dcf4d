// The report's widget-free run against the window's own path: for every
// hand-worked case the same rows, destinations and pages, and no widget made.
#include "fixtures/R211Session.h"
#include "data/ServerLookups.h"
#include "platform/db/DbError.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/NullableDateEdit.h"
#include "reports/R211Run.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

using fixtures::r211::Case;
using fixtures::r211::R211HandFixture;

namespace {

r211test::R211Session *session = nullptr;

class R211WidgetFreeRun : public ::testing::TestWithParam<const Case *> {
protected:
    static void SetUpTestSuite() { session = new r211test::R211Session(); }
    static void TearDownTestSuite()
    {
        delete session;
        session = nullptr;
    }
};

QStringList rowsOf(dataset::ClientDataSet &ds)
{
    QStringList rows;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList cells;
        for (int i = 0; i < ds.fieldCount(); ++i)
            cells << ds.field(i).asString();
        rows << cells.join(u'|');
    }
    return rows;
}

// The page texts without the print time, which moves between two outputs.
QStringList pageTexts(const report::Document &doc)
{
    static const QRegularExpression clock(QStringLiteral("\\d\\d:\\d\\d"));
    QStringList texts;
    for (const auto &page : doc.pages)
        for (const QString &t : page.textStrings())
            if (!t.contains(clock))
                texts << t;
    return texts;
}

}  // namespace

TEST_P(R211WidgetFreeRun, GivesTheWindowsRowsAndPagesWithoutAWidget)
{
    const Case &c = *GetParam();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    r211::ReportRun run(&Global_Library->DBXConnection);
    const int n = run.prepare(double(c.line), c.date);
    const auto doc = run.generate();
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);

    TF_RMapeamentoRebaixamentoPHMaturacaoCamara window;
    window.DBLookupComboBoxLinha->setKeyValue(double(c.line));
    window.cxDateEditDataAbate->setDate(c.date);
    EXPECT_EQ(window.PrepareReport(), n);
    const auto windowDoc = window.ppRelatorio.generate();

    EXPECT_EQ(n, int(c.destinations.size()));
    EXPECT_EQ(run.line(), double(c.line));
    EXPECT_EQ(run.date(), c.date);
    EXPECT_EQ(rowsOf(run.cds_Relatorio), rowsOf(window.cds_Relatorio));
    EXPECT_EQ(run.cds_Relatorio.recordCount(), int(c.rows.size()));
    EXPECT_EQ(pageTexts(*doc), pageTexts(*windowDoc));
    EXPECT_EQ(doc->pageCount(), windowDoc->pageCount());

    // The column headings: the first six destinations, each as the rows carry it.
    const QStringList headings = run.columnHeadings();
    ASSERT_EQ(headings.size(), std::min<qsizetype>(c.destinations.size(), 6));
    for (int k = 0; k < headings.size(); ++k) {
        EXPECT_EQ(headings[k], run.destinations()[k].sigla.left(4));
        if (!c.rows.empty()) {
            EXPECT_EQ(run.cds_Relatorio.fieldByName(QStringLiteral("CABECALHO%1").arg(k + 1)).asString(), headings[k]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HandCases, R211WidgetFreeRun, ::testing::ValuesIn(R211HandFixture::allCases()),
                         [](const ::testing::TestParamInfo<const Case *> &info) {
                             std::string n = info.param->name;
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// Guards against the run fetching its logo through Global_Library instead of
// the connection it was given (a widget-free run has no module global).
TEST(R211WidgetFreeRunLogo, ComesThroughTheRunsOwnConnection)
{
    r211test::R211Session own;
    struct NoGlobal {
        TGlobal_Library *saved = Global_Library;
        NoGlobal() { Global_Library = nullptr; }
        ~NoGlobal() { Global_Library = saved; }
    } noGlobal;
    r211::ReportRun run(&own.library->DBXConnection);
    const Case &c = *R211HandFixture::allCases().front();
    run.prepare(double(c.line), c.date);
    run.generate();
    const auto *logo = run.ppRelatorio.find<report::Image>(QStringLiteral("ppImage1"));
    ASSERT_NE(logo, nullptr);
    const QImage expected = data::decodeBitmap(R211HandFixture::logo(fixtures::r211::kCompanyWithLogo));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(logo->picture().size(), expected.size());
}

// Guards against a page laid out after LibExit (the statements' connection
// taken away) failing where it should print without a logo: the logo's
// look-up never raises and sets the page's tag first, and a run without rows
// or without destination columns opens no count statement, so it prints. A
// run with destination columns still refuses: its counts need the server,
// and a page of zeros is never printed.
TEST(R211WidgetFreeRunDetached, PrintsWithoutALogoUnlessCountsAreNeeded)
{
    r211test::R211Session own;
    const struct {
        const Case &c;
        bool prints;
    } steps[] = {
        {R211HandFixture::noOpenings(), true},
        {R211HandFixture::noDestinations(), true},
        {R211HandFixture::sixDestinations(), false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.c.name);
        r211::ReportRun run(&own.library->DBXConnection);
        run.prepare(double(step.c.line), step.c.date);
        for (db::Query *q : {&run.Q_Relatorio, &run.Q_SiglasCabecalho, &run.Q_Totais})
            q->setConnection(nullptr);
        const auto *logo = run.ppRelatorio.find<report::Image>(QStringLiteral("ppImage1"));
        ASSERT_NE(logo, nullptr);
        if (!step.prints) {
            try {
                run.generate();
                ADD_FAILURE() << "a page was laid out without its counts";
            } catch (const db::DbError &e) {
                EXPECT_EQ(e.code(), db::ora::NotConnected);
            }
            continue;
        }
        std::shared_ptr<const report::Document> doc;
        ASSERT_NO_THROW(doc = run.generate());
        ASSERT_GE(doc->pageCount(), 1);
        EXPECT_TRUE(doc->pages.at(0).images().empty()) << "no logo on the page";
        EXPECT_EQ(logo->tag(), 1) << "the look-up is not tried again";
        EXPECT_EQ(run.cds_Relatorio.recordCount(), int(step.c.rows.size()));
    }
}
