#include "fixtures/R211Session.h"
#include "data/ServerLookups.h"
#include "fixtures/ModalHelpers.h"
#include "framework/U_Preview7.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/report/Viewer.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/NullableDateEdit.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211ReportLayout.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using fixtures::r211::Case;
using fixtures::r211::R211HandFixture;
using r211test::R211Session;
using Window = TF_RMapeamentoRebaixamentoPHMaturacaoCamara;

namespace {

// One shared plant for the suite: building a login is deliberately slow.
R211Session *session = nullptr;

class R211Window : public ::testing::Test {
protected:
    static void SetUpTestSuite() { session = new R211Session(); }
    static void TearDownTestSuite()
    {
        delete session;
        session = nullptr;
    }
    void SetUp() override
    {
        // A box nobody expected would wait for a click that never comes: it
        // fails the test at once instead (a test that expects boxes captures them).
        m_previousHook = ui::setMessageHook([](ui::MessageKind, QWidget *, const QString &text) {
            ADD_FAILURE() << "unexpected message box: " << text.toStdString();
        });
        // Every test starts from the default company.
        session->library->SetEmpresa(fixtures::r211::kCompanyWithLogo);
    }
    void TearDown() override { ui::setMessageHook(m_previousHook); }

    QObject guard;  // the modal helpers' timers end with the test
    testmodal::ModalWatchdog watchdog;  // a window left open fails the test, never hangs it
    ui::MessageHook m_previousHook;

    std::unique_ptr<Window> windowFor(const Case &c)
    {
        auto w = std::make_unique<Window>();
        w->DBLookupComboBoxLinha->setKeyValue(double(c.line));
        w->cxDateEditDataAbate->setDate(c.date);
        return w;
    }
};

struct DestinationInRun {
    QString sigla;
    qint64 id;
};

std::vector<DestinationInRun> destinationsOfRun(Window &w)
{
    std::vector<DestinationInRun> list;
    for (w.Q_SiglasCabecalho.first(); !w.Q_SiglasCabecalho.eof(); w.Q_SiglasCabecalho.next())
        list.push_back({w.Q_SiglasCabecalho.fieldByName("SIGLA").asString(),
                        qint64(w.Q_SiglasCabecalho.fieldByName("ID_DESTINO_ABATE").asFloat())});
    return list;
}

QString rowKey(int numero, int hab, int ph, int mat, int mi)
{
    return QStringLiteral("%1|%2|%3|%4|%5").arg(numero).arg(hab).arg(ph).arg(mat).arg(mi);
}

bool pageHas(const report::Document &doc, const QString &text)
{
    for (const auto &page : doc.pages)
        if (page.textStrings().contains(text))
            return true;
    return false;
}

}  // namespace

class R211Run : public R211Window, public ::testing::WithParamInterface<const Case *> {};

// Every count column, the destination headings and their order, on the hand-worked cases.
TEST_P(R211Run, FillsRowsHeadingsAndDestinationCounts)
{
    const Case &c = *GetParam();
    auto w = windowFor(c);
    const int n = w->PrepareReport();
    const auto doc = w->ppRelatorio.generate();  // runs PreencheTotais for every printed row

    // The destination list: the expected set, in the order the statement gives.
    const auto run = destinationsOfRun(*w);
    ASSERT_EQ(n, int(c.destinations.size()));
    ASSERT_EQ(run.size(), c.destinations.size());
    for (const auto &d : run)
        EXPECT_NE(std::find(c.destinations.begin(), c.destinations.end(),
                            fixtures::r211::Destination{d.sigla, d.id}),
                  c.destinations.end())
            << d.sigla.toStdString();

    // Rows: the four counts and the texts; chambers in order.
    QStringList expected, actual;
    for (const auto &r : c.rows)
        expected << rowKey(r.numeroCamara, r.habilitadoAbate, r.phForaFaixa, r.tempoMaturacao, r.mercadoInterno);
    auto &ds = w->cds_Relatorio;
    ASSERT_EQ(ds.recordCount(), int(c.rows.size()));
    double lastChamber = -1;
    for (ds.first(); !ds.eof(); ds.next()) {
        const double numero = ds.fieldByName("NUMERO_CAMARA").asFloat();
        EXPECT_GE(numero, lastChamber);
        lastChamber = numero;
        actual << rowKey(int(numero), int(ds.fieldByName("TOTAL_HABILITADO_ABATE").asFloat()),
                         int(ds.fieldByName("TOTAL_PH_FORA_FAIXA").asFloat()),
                         int(ds.fieldByName("TOTAL_TEMPO_MATURACAO").asFloat()),
                         int(ds.fieldByName("TOTAL_MERCADO_INTERNO").asFloat()));
        EXPECT_EQ(ds.fieldByName("SIF").asString(), c.sif);
        EXPECT_EQ(ds.fieldByName("P_LINHA_PRODUCAO").asString(), c.linhaProducao);
        EXPECT_EQ(ds.fieldByName("USUARIO").asString(), session->plant.user());
        EXPECT_EQ(ds.fieldByName("P_DATA_ABATE").asDateTime().date(), c.date);

        const qint64 camara = qint64(ds.fieldByName("ID_CAMARA").asFloat());
        for (int k = 1; k <= 6; ++k) {
            const QString heading = ds.fieldByName(QStringLiteral("CABECALHO%1").arg(k)).asString();
            const double total = ds.fieldByName(QStringLiteral("TOTAL%1").arg(k)).asFloat();
            if (k <= int(run.size())) {
                EXPECT_EQ(heading, run[size_t(k - 1)].sigla.left(4));
                EXPECT_EQ(total, c.total(camara, run[size_t(k - 1)].id).value_or(0))
                    << "chamber " << camara << " column " << k;
            } else {
                EXPECT_EQ(heading, QStringLiteral("    "));
                EXPECT_EQ(total, 0);
            }
        }
    }
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);

    // The page shows as many destination columns as the run has, at most six.
    const int shown = std::min(n, 6);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(w->ppRelatorio.findElement(QStringLiteral("ppRet%1").arg(k))->isVisible(), k <= shown);
    ASSERT_GE(doc->pageCount(), 1);
    for (int k = 0; k < shown; ++k)
        EXPECT_TRUE(pageHas(*doc, run[size_t(k)].sigla.left(4))) << run[size_t(k)].sigla.toStdString();
    EXPECT_TRUE(pageHas(*doc, QStringLiteral("Mapeamento Rebaixamento PH e Maturação")));
}

INSTANTIATE_TEST_SUITE_P(HandWorked, R211Run, ::testing::ValuesIn(R211HandFixture::allCases()),
                         [](const auto &info) {
                             std::string name = info.param->name;
                             for (char &ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(R211Window, FormShowPreselectsTheCurrentCompanysFirstLineAndToday)
{
    for (qint64 company : {fixtures::r211::kCompanyWithLogo, fixtures::r211::kCompanyWithoutLogo,
                           fixtures::r211::kCompanyMissing}) {
        session->library->SetEmpresa(double(company));
        Window w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const auto list = R211HandFixture::lineList(company);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(w.DBLookupComboBoxLinha->keyValue().toDouble(), double(list.front().id)) << company;
        EXPECT_EQ(w.cxDateEditDataAbate->date(), QDate::currentDate());
        EXPECT_EQ(w.DBLookupComboBoxLinha->count(), int(list.size()));
        EXPECT_FALSE(w.DBLookupComboBoxLinha->isEditable());
        EXPECT_FALSE(w.DBLookupComboBoxLinha->hasFrame()) << "the line look-up has no border";
        // For whoever changes the window: R211_SNAPSHOT_DIR=/tmp/x keeps a picture of it.
        if (const QString dir = qEnvironmentVariable("R211_SNAPSHOT_DIR"); !dir.isEmpty())
            w.grab().save(QDir(dir).filePath(QStringLiteral("r211-window-%1.png").arg(company)));
    }
}

// Visualiza previews in a window made for the run; Imprime prints without one.
TEST_F(R211Window, VisualizaPreviewsAndImprimePrints)
{
    auto w = windowFor(R211HandFixture::sixDestinations());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->DBLookupComboBoxLinha->setKeyValue(double(R211HandFixture::sixDestinations().line));
    w->cxDateEditDataAbate->setDate(R211HandFixture::sixDestinations().date);

    int previewPages = -1;
    testmodal::whenModalAppears(&guard, [&](QWidget *modal) {
        auto *preview = qobject_cast<TCF_Preview7 *>(modal);
        if (!preview) {
            ADD_FAILURE() << "a " << modal->metaObject()->className() << " came instead of the preview";
            testmodal::closeModals();
            return;
        }
        QTest::qWait(50);
        previewPages = w->ppRelatorio.cachedDocument() ? w->ppRelatorio.cachedDocument()->pageCount() : 0;
        preview->close();
    });
    QTest::mouseClick(w->B_Visualiza, Qt::LeftButton);
    EXPECT_GE(previewPages, 1);
    EXPECT_TRUE(w->findChildren<TCF_Preview7 *>().isEmpty()) << "the preview is released after the run";

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath("r211.pdf");
    printer.setOutputFileName(pdf);
    w->ppRelatorio.setPrinter(&printer);
    w->ppRelatorio.setShowPrintDialog(false);
    QTest::mouseClick(w->B_Imprime, Qt::LeftButton);
    w->ppRelatorio.setPrinter(nullptr);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Mapeamento Rebaixamento PH e Maturação")) << out.toStdString();
    EXPECT_TRUE(out.contains("R211"));
    EXPECT_FALSE(w->commandRunning());
}

// Guards against a logo fetched again for a later output, and a failed fetch
// tried again: the logo is fetched once per window (its tag set before the
// fetch); a failure prints the page without a logo and without an error.
TEST_F(R211Window, LogoIsFetchedOncePerWindowAndAFailureIsNotRetried)
{
    const Case &c = R211HandFixture::sixDestinations();
    const auto logoOnPage = [](const report::Document &doc) -> QSize {
        const auto images = doc.pages.at(0).images();
        return images.empty() ? QSize() : doc.images.at(size_t(images[0]->image)).size();
    };
    const QSize logo = data::decodeBitmap(R211HandFixture::logo(fixtures::r211::kCompanyWithLogo)).size();
    ASSERT_TRUE(logo.isValid());
    {
        auto w = windowFor(c);
        w->PrepareReport();
        EXPECT_EQ(logoOnPage(*w->ppRelatorio.generate()), logo);
        // The session's company has no logo now: a second fetch would clear the picture.
        session->library->SetEmpresa(fixtures::r211::kCompanyWithoutLogo);
        for (int output = 2; output <= 4; ++output)
            EXPECT_EQ(logoOnPage(*w->ppRelatorio.generate()), logo) << "output " << output;
    }
    {
        // A PNG where a bitmap belongs: the fetch fails.
        session->library->SetEmpresa(fixtures::r211::kCompanyOtherFormat);
        auto w = windowFor(c);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->DBLookupComboBoxLinha->setKeyValue(double(c.line));
        w->cxDateEditDataAbate->setDate(c.date);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("r211.pdf"));
        w->ppRelatorio.setPrinter(&printer);
        w->ppRelatorio.setShowPrintDialog(false);
        ui::MessageCapture boxes;
        QTest::mouseClick(w->B_Imprime, Qt::LeftButton);
        EXPECT_TRUE(boxes.messages().empty()) << "no error for a logo that cannot be read";
        EXPECT_GT(QFileInfo(dir.filePath("r211.pdf")).size(), 0);
        ASSERT_TRUE(w->ppRelatorio.cachedDocument());
        EXPECT_FALSE(logoOnPage(*w->ppRelatorio.cachedDocument()).isValid());
        // The company's bitmap is readable again: the failed fetch is not repeated.
        session->library->SetEmpresa(fixtures::r211::kCompanyWithLogo);
        EXPECT_FALSE(logoOnPage(*w->ppRelatorio.generate()).isValid());
        w->ppRelatorio.setPrinter(nullptr);
    }
}

// A database error during a run ends it, is shown, frees the guard, and the window stays.
TEST_F(R211Window, DatabaseErrorIsShownAndTheNextCommandRuns)
{
    auto w = windowFor(R211HandFixture::sixDestinations());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // The window's defaults are set when it shows; choose the run after that.
    w->DBLookupComboBoxLinha->setKeyValue(double(R211HandFixture::sixDestinations().line));
    w->cxDateEditDataAbate->setDate(R211HandFixture::sixDestinations().date);
    w->Q_Totais.setSql(QStringList{
        QStringLiteral("SELECT SUM(1) QTDE FROM ZARKO_PEC.TABELA_QUE_NAO_EXISTE"),
        QStringLiteral(" WHERE :ID_CAMARA + :ID_LINHA_PRODUCAO + :ID_DESTINO_ABATE > 0 AND :DATA_ABATE IS NOT NULL")});
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("r211.pdf"));
    w->ppRelatorio.setPrinter(&printer);
    w->ppRelatorio.setShowPrintDialog(false);

    ui::MessageCapture boxes;
    QTest::mouseClick(w->B_Imprime, Qt::LeftButton);  // fails while the pages are generated
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_TRUE(boxes.messages()[0].text.contains("ORA-00942")) << boxes.messages()[0].text.toStdString();
    EXPECT_FALSE(w->commandRunning());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(QFile::exists(dir.filePath("r211.pdf"))) << "no half-printed output";
    w->ppRelatorio.setPrinter(nullptr);
}

// Guards against the plant's window frozen for good by a server that keeps
// the link up and answers nothing: with call_timeout in the SERVER NAME, a
// run whose statement waits behind an administrator's lock fails with
// ORA-03156, is shown, frees the guard, and the window stays.
TEST_F(R211Window, AServerThatDoesNotAnswerFailsTheRunAtTheCallTimeout)
{
    if (qgetenv("R211_TEST_SERVER") != "postgres")
        GTEST_SKIP() << "the call timeout is a server's";
    const auto &plant = session->plant;
    auto timed = std::make_unique<data::ModuleSession>(plantsession::ConnectParameters{
        plant.path() + QStringLiteral(" call_timeout=1"), plant.user(), plant.password(),
        QString::number(fixtures::r211::kCompanyWithLogo), QString()});
    Global_Library = &timed->library();
    {
        auto w = windowFor(R211HandFixture::sixDestinations());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->DBLookupComboBoxLinha->setKeyValue(double(R211HandFixture::sixDestinations().line));
        w->cxDateEditDataAbate->setDate(R211HandFixture::sixDestinations().date);
        db::postgres::PgAdmin admin(plant.path());
        admin.begin();
        for (const auto &row : admin.select(QStringLiteral("SELECT format('%I.%I', schemaname, tablename) FROM pg_tables"
                                                           " WHERE schemaname = 'sys_data'")))
            admin.exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(row[0].toString()));
        ui::MessageCapture boxes;
        QTest::mouseClick(w->B_Visualiza, Qt::LeftButton);
        admin.rollback();
        ASSERT_EQ(boxes.messages().size(), 1u);
        EXPECT_TRUE(boxes.messages()[0].text.contains("ORA-03156: call timed out")) << boxes.messages()[0].text.toStdString();
        EXPECT_FALSE(w->commandRunning());
        EXPECT_TRUE(w->isVisible());
    }
    timed.reset();
    Global_Library = session->library;
}

// Column layout applied to the page's elements, for 0, 1, 2 and 6 destinations.
TEST(R211Page, DestinationColumnsFollowTheNumberOfDestinations)
{
    report::Report r;
    r211::buildReportLayout(r);
    // Left edges of the "MI" column's heading text, count and sum (inches):
    // L1 + W - 0.01, L1 + W - 0.03, L1 + W - 0.03, with L1 = 4.3671 and W the
    // destination area's width (0.5908 for n <= 1, else the boxes' widths).
    struct Case {
        int n;
        double retMILeftIn;
        double ret1WidthIn;
        double cabMILeftIn, totalMILeftIn, sumMILeftIn;
    };
    for (const Case c : {Case{0, 4.9379, 0.5908, 4.9479, 4.9279, 4.9279}, Case{1, 4.9379, 0.5908, 4.9479, 4.9279, 4.9279},
                         Case{2, 5.2013, 0.4271, 5.2113, 5.1913, 5.1913},
                         Case{6, 6.9097, 0.4271, 6.9196, 6.8996, 6.8996}}) {
        r211::applyColumnLayout(r, r211::computeColumnLayout(c.n));
        EXPECT_NEAR(r.findElement("ppRetMI")->leftInches(), c.retMILeftIn, 1e-4) << c.n;
        EXPECT_NEAR(r.findElement("ppRet1")->widthInches(), c.ret1WidthIn, 1e-4) << c.n;
        // Guards against a wrong offset of one of the "MI" texts.
        EXPECT_NEAR(r.findElement("ppTxtCabMI")->leftInches(), c.cabMILeftIn, 1e-4) << c.n;
        EXPECT_NEAR(r.findElement("ppTxtTotalMI")->leftInches(), c.totalMILeftIn, 1e-4) << c.n;
        EXPECT_NEAR(r.findElement("ppSumMI")->leftInches(), c.sumMILeftIn, 1e-4) << c.n;
        for (int k = 1; k <= 6; ++k)
            for (const char *prefix : {"ppRet", "ppTxtCab", "ppTxtTotal", "ppLn", "ppSum"})
                EXPECT_EQ(r.findElement(QString::fromLatin1(prefix) + QString::number(k))->isVisible(), k <= c.n)
                    << prefix << k << " n=" << c.n;
        EXPECT_TRUE(r.findElement("ppSumMI")->isVisible());
    }
    // Blank when zero in columns 2, 3, 4 and 6 only.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(r.find<report::DBCalc>(QStringLiteral("ppSum%1").arg(k))->blankWhenZero(),
                  k == 2 || k == 3 || k == 4 || k == 6);
}
