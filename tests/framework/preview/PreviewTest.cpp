/*
 * Drives the preview window with real keys, clicks and focus changes over a three-page report, and
 * reads the results back from its viewer, page field and status text. The fixture builds the
 * report and directs its printer to a PDF file in a temporary directory. Most tests then call
 * showPreview(), which opens the window without a modal loop and leaves the focus in the page
 * field, where the key tests start. The report's generation count runs through many of the tests:
 * moving, zooming and changing the focus must leave it at 1, while printing raises it.
 */
#include "ReportFixture.h"

#include "framework/NumEdit.h"
#include "framework/U_Preview7.h"
#include "platform/report/Viewer.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace reporttest;
using report::Viewer;

namespace {

// Holds one window and one report per test, so page, zoom and generation count start afresh each
// time.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rows = makeRows(120);  // three pages
        buildReport(report, rows.get());
        ASSERT_TRUE(dir.isValid());
        // Printing goes to a file the test can inspect, and without a print dialog, which would
        // block Ctrl+P waiting for an answer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("impresso.pdf"));
        report.setPrinter(&printer);
        report.setShowPrintDialog(false);
    }
    // Shows the window as Execute does, without its modal loop.
    void showPreview()
    {
        // The viewer gets its report before the window is shown. The tests that follow find the
        // first page on view and one generation counted.
        form.ppViewer1->setReport(&report);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Checked here because the tests send their keys to the page field and would otherwise
        // fail in less obvious ways.
        ASSERT_EQ(QApplication::focusWidget(), form.NumEdit1);
    }
    Viewer &viewer() { return *form.ppViewer1; }
    // The furthest the page can scroll down: with a range of 1000 and 400 visible, the position
    // ends at 600. Both values come from the viewer at each call, so the result follows a change
    // of zoom.
    int bottom() { return viewer().verticalRange() - viewer().clientHeight(); }

    // Members are destroyed in reverse order: the form goes first, while the report it shows still
    // exists, and the rows outlive the report built over them.
    std::unique_ptr<dataset::ClientDataSet> rows;
    report::Report report;
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    TCF_Preview7 form;
};

}  // namespace

TEST_F(PreviewTest, FormDescription)
{
    EXPECT_EQ(form.objectName(), "CF_Preview7");
    EXPECT_EQ(form.windowTitle(), "Visualização");
    EXPECT_EQ(form.B_Sair->text(), "&Sair");
    EXPECT_EQ(form.B_Sair->toolTip(), "Fechar a janela");
    EXPECT_EQ(form.B_Imprime->text(), "&Imprime");
    EXPECT_EQ(form.B_Imprime->toolTip(), "Imprimir o relatório");
    EXPECT_EQ(form.SpeedButton3->toolTip(), "Primeira página");
    EXPECT_EQ(form.SpeedButton4->toolTip(), "Página anterior");
    EXPECT_EQ(form.SpeedButton5->toolTip(), "Próxima página");
    EXPECT_EQ(form.SpeedButton6->toolTip(), "Última página");
    EXPECT_EQ(form.NumEdit1->toolTip(), "Ir para a página ...");
    EXPECT_EQ(form.Label2->text(), "Paginação");
    EXPECT_EQ(form.Label3->text(), "Zoom");
    EXPECT_EQ(form.L_Status->text(), "...");
    EXPECT_EQ(form.NumEdit1->Decimals(), 0);
    EXPECT_EQ(form.NumEdit1->value(), 1.0);
    EXPECT_EQ(viewer().deadSpace(), 30);
    EXPECT_EQ(viewer().zoomSetting(), Viewer::ZoomSetting::PageWidth);

    const QStringList zoomItems{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%",
                                "50%", "75%", "100%", "150%"};
    QStringList items;
    for (int i = 0; i < form.AdrockComboBox1->count(); ++i)
        items << form.AdrockComboBox1->itemText(i);
    EXPECT_EQ(items, zoomItems);
    EXPECT_FALSE(form.AdrockComboBox1->isEditable());
    // Guards against the longest items cut in the box ("Largura da Págir")
    // with the fonts the set-up installs: the box fits every item whole.
    EXPECT_GE(form.AdrockComboBox1->width(), form.AdrockComboBox1->sizeHint().width())
        << form.AdrockComboBox1->font().family().toStdString();
    // The box may be wide enough for its text and still run over the panel's edge, so its right
    // side is checked as well.
    EXPECT_LE(form.AdrockComboBox1->geometry().right(), form.Panel3->contentsRect().right());

    QStringList menu;
    // Flattens the menu into one list, with "-" for a separator and caption plus shortcut for an
    // item, so order, texts and keys are compared at once.
    for (QAction *a : form.PopupMenu1->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text() + " " + a->shortcut().toString());
    EXPECT_EQ(menu, (QStringList{"Imprime Ctrl+P", "-", "Ir para página ... Ctrl+G", "Zoom Ctrl+Z", "-",
                                 "Sair Esc"}));
}

TEST_F(PreviewTest, ExecuteShowsMaximisedAndRendersOnce)
{
    // Execute blocks until the window closes, so the checks run from a timer inside its loop. This
    // flag proves that they ran at all.
    bool checked = false;
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_TRUE(form.isModal());
        EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(form.executed());
        EXPECT_EQ(report.generationCount(), 1);
        EXPECT_EQ(form.AdrockComboBox1->currentText(), "Largura da Página");
        EXPECT_EQ(form.NumEdit1->value(), 1.0);
        EXPECT_EQ(form.L_Status->text(), "Página 1 de 3");
        checked = true;
        // Escape closes the window and thereby ends Execute. Without it the test would hang.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    form.Execute(&report);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(PreviewTest, ZoomListSetsTheViewerAndGivesTheFocusBack)
{
    showPreview();
    struct Row { Viewer::ZoomSetting setting; int percent; };  // percent 0: computed
    // The rows follow the list's order, starting from its second item, because each round moves
    // down by one. The third item, "Tamanho Normal", counts as a percentage of 100, so 100 appears
    // twice.
    const Row table[] = {
        {Viewer::ZoomSetting::WholePage, 0},   {Viewer::ZoomSetting::Percentage, 100},
        {Viewer::ZoomSetting::Percentage, 10}, {Viewer::ZoomSetting::Percentage, 25},
        {Viewer::ZoomSetting::Percentage, 50}, {Viewer::ZoomSetting::Percentage, 75},
        {Viewer::ZoomSetting::Percentage, 100}, {Viewer::ZoomSetting::Percentage, 150},
    };
    for (const Row &row : table) {
        // Needed in every round, since a pick hands the focus back to the page field.
        form.Zoom1->trigger();  // Ctrl+Z's item
        ASSERT_EQ(QApplication::focusWidget(), form.AdrockComboBox1);
        QTest::keyClick(form.AdrockComboBox1, Qt::Key_Down);  // the user picks the next item
        SCOPED_TRACE(form.AdrockComboBox1->currentText().toStdString());
        EXPECT_EQ(viewer().zoomSetting(), row.setting);
        if (row.percent) {
            EXPECT_EQ(viewer().zoomPercentage(), row.percent);
        }
        EXPECT_EQ(QApplication::focusWidget(), form.NumEdit1);
    }
    // Back to the first item: page width again.
    QTest::keyClick(form.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), form.AdrockComboBox1);
    // Home jumps from the last item, 150%, to the first, which also has to count as a pick by the
    // user.
    QTest::keyClick(form.AdrockComboBox1, Qt::Key_Home);
    EXPECT_EQ(viewer().zoomSetting(), Viewer::ZoomSetting::PageWidth);
    // Re-entering the page field never renders again.
    EXPECT_EQ(report.generationCount(), 1);
}

TEST_F(PreviewTest, PageFieldKeyboardTable)
{
    showPreview();
    TNumEdit *field = form.NumEdit1;
    const int step = viewer().verticalIncrement();
    // The page must be taller than ten steps beyond the window, or Page Down would stop at the
    // bottom and the sums below would not hold.
    ASSERT_GT(bottom(), 10 * step);

    QTest::keyClick(field, Qt::Key_PageDown);
    // Page Down moves ten steps and an arrow key one, so the position runs 10, 11, 10 and back to
    // 0 steps.
    EXPECT_EQ(viewer().verticalPosition(), 10 * step);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(viewer().verticalPosition(), 11 * step);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(viewer().verticalPosition(), 10 * step);
    QTest::keyClick(field, Qt::Key_PageUp);
    EXPECT_EQ(viewer().verticalPosition(), 0);
    QTest::keyClick(field, Qt::Key_End);
    EXPECT_EQ(viewer().verticalPosition(), bottom());
    // End without Ctrl stays on the page and goes to its bottom, which sets up the page change
    // that follows.
    EXPECT_EQ(viewer().absolutePageNo(), 1);

    // Page Down at the bottom: the next page from its top.
    QTest::keyClick(field, Qt::Key_PageDown);
    EXPECT_EQ(viewer().absolutePageNo(), 2);
    EXPECT_EQ(viewer().verticalPosition(), 0);
    EXPECT_EQ(field->value(), 2.0);
    // Page Up at the top: the previous page from its bottom.
    QTest::keyClick(field, Qt::Key_PageUp);
    EXPECT_EQ(viewer().absolutePageNo(), 1);
    EXPECT_EQ(viewer().verticalPosition(), bottom());
    QTest::keyClick(field, Qt::Key_Home);
    EXPECT_EQ(viewer().verticalPosition(), 0);

    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewer().absolutePageNo(), 3);
    QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(viewer().absolutePageNo(), 1);
    // With Shift as well, Ctrl+End scrolls instead of changing the page.
    QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(viewer().absolutePageNo(), 1);
    // The position tells this apart from a key that was ignored: the page is still 1, but it has
    // moved from the top to the bottom.
    EXPECT_EQ(viewer().verticalPosition(), bottom());

    form.AdrockComboBox1->setCurrentIndex(8);  // 150%: wider than the window
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    form.AdrockComboBox1->activated(8);
    // Read after the zoom has changed, so that the step belongs to the page as now shown.
    const int hstep = viewer().horizontalIncrement();
    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_EQ(viewer().horizontalPosition(), hstep);
    QTest::keyClick(field, Qt::Key_Left);
    EXPECT_EQ(viewer().horizontalPosition(), 0);
    EXPECT_EQ(report.generationCount(), 1);
}

TEST_F(PreviewTest, TypedPageOnEnterOrWhenLeavingTheField)
{
    showPreview();
    TNumEdit *field = form.NumEdit1;
    // Selecting first makes the typed digit replace the page number instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, "3");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(viewer().absolutePageNo(), 3);

    field->selectAll();
    QTest::keyClicks(field, "2");
    // No Enter is pressed this time: losing the focus is enough to apply the typed page.
    form.AdrockComboBox1->setFocus(Qt::TabFocusReason);  // leaving the field
    EXPECT_EQ(viewer().absolutePageNo(), 2);
    EXPECT_EQ(report.generationCount(), 1);
}

TEST_F(PreviewTest, FractionalPageIsAConversionErrorAndThePageStays)
{
    showPreview();
    ui::MessageCapture boxes;
    // Set directly instead of typed, so the test does not depend on which keys the field accepts.
    form.NumEdit1->setText("2,5");
    QTest::keyClick(form.NumEdit1, Qt::Key_Return);
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].kind, ui::MessageKind::Error);
    // The refused value must not be rounded or cut to page 2: the viewer stays where it was.
    EXPECT_EQ(viewer().absolutePageNo(), 1);
}

TEST_F(PreviewTest, CtrlPPrintsAndEscCloses)
{
    showPreview();
    QTest::keyClick(form.NumEdit1, Qt::Key_P, Qt::ControlModifier);
    // QFileInfo gives size 0 for a file that does not exist, so this covers both a missing and an
    // empty PDF.
    EXPECT_GT(QFileInfo(dir.filePath("impresso.pdf")).size(), 0);
    EXPECT_EQ(report.generationCount(), 2);  // printing generates again

    QTest::keyClick(form.NumEdit1, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.NumEdit1);
    form.AdrockComboBox1->setFocus();
    // Sent to the zoom list, so Escape has to close the window from there too, not just from the
    // page field.
    QTest::keyClick(form.AdrockComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

// Guards against "Ir para página ..." (Ctrl+G) that only works where the
// focus already is: from any other control it moves the focus to the page field.
TEST_F(PreviewTest, CtrlGMovesTheFocusToThePageFieldFromElsewhere)
{
    showPreview();
    for (QWidget *from : std::initializer_list<QWidget *>{form.AdrockComboBox1, form.ppViewer1}) {
        from->setFocus(Qt::OtherFocusReason);
        // Makes sure the focus really left the page field, as the check after Ctrl+G would
        // otherwise pass without the key doing anything.
        ASSERT_EQ(QApplication::focusWidget(), from) << from->objectName().toStdString();
        QTest::keyClick(from, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), form.NumEdit1) << "from " << from->objectName().toStdString();
    }
    EXPECT_EQ(report.generationCount(), 1);  // entering the field again renders nothing
}

TEST_F(PreviewTest, NavigationButtons)
{
    showPreview();
    struct Step { QToolButton *button; int page; };
    // The steps build on each other from page 1: last gives 3, previous 2, first 1 and next 2.
    // Reordering them changes the expected pages.
    const Step steps[] = {{form.SpeedButton6, 3}, {form.SpeedButton4, 2}, {form.SpeedButton3, 1},
                          {form.SpeedButton5, 2}};
    for (const Step &s : steps) {
        QTest::mouseClick(s.button, Qt::LeftButton);
        EXPECT_EQ(viewer().absolutePageNo(), s.page);
        // Viewer, page field and status text must agree after every button, since the user can go
        // on from any of them.
        EXPECT_EQ(form.NumEdit1->value(), double(s.page));
        EXPECT_EQ(form.L_Status->text(), QStringLiteral("Página %1 de 3").arg(s.page));
    }
}
