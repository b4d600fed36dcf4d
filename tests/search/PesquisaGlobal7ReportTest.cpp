// The multi-selection search dialog against a real plant database: result
// lists, the tick buttons, the activity filter with its message and colours,
// and the parameters cleared after every call.
#include "search/C_PesquisaGlobal7Report.h"

#include "SearchTestSupport.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageBoxes.h"
#include "search/ColumnSlots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>

using searchtest::whenShown;

namespace {

// SEL is a constant 0 that holds the tick as result column 0, so ID_DESTINO_ABATE, SIGLA and
// DESCRICAO are data set columns 1 to 3. ResultField and DefaultField skip SEL: ResultField counts
// from 0 (1 is SIGLA) and DefaultField from 1 (2 is SIGLA). The ORDER BY fixes the row positions
// that the tests click.
const QString kTickedDestinations =
    QStringLiteral("SELECT 0 AS SEL, ID_DESTINO_ABATE, SIGLA, DESCRICAO FROM ZARKO_PEC.DESTINO_ABATE "
                   "ORDER BY ID_DESTINO_ABATE");
// The alias ATIVO gives the result a column of that name, which the activity filter needs. The
// order puts the inactive line, Desossa, last, at row 2.
const QString kLines = QStringLiteral(
    "SELECT ID_LINHA_PRODUCAO, DESCRICAO, ATIVA AS ATIVO FROM ZARKO_PCP.LINHA_PRODUCAO ORDER BY ID_LINHA_PRODUCAO");

// Each test gets its own database and dialog. Open blocks until the dialog closes, so a test sets
// the parameters, registers its user actions with whenShown, and only then calls Open.
class PesquisaGlobal7Report : public ::testing::Test {
protected:
    PesquisaGlobal7Report() { dialog.setConnection(&db.connection); }

    // Has to be called before every Open, because each call clears the parameters again. It leaves
    // DefaultField alone, so the search column stays at its default of 2 unless the test sets
    // another.
    void askForDestinations(int resultField)
    {
        dialog.parametrosPesquisa.Sql = kTickedDestinations;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialog.ResultField = resultField;
    }

    // Clicks the tick box of a row.
    void clickTick(int row)
    {
        // The click has to land on the indicator itself, so its rectangle is asked of the style
        // instead of being guessed from the cell.
        QTableView *view = dialog.cxGrid1;
        const QModelIndex index = view->model()->index(row, search::ColumnSlotModel::kTickSlot);
        QStyleOptionViewItem option;
        // initFrom also sets the rectangle to that of the whole view, so the cell's own rectangle
        // must be assigned after it.
        option.initFrom(view);
        option.rect = view->visualRect(index);
        // Without this feature flag the style lays out no indicator and there would be no box to
        // aim at.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    }

    // Reads the data set and not the grid, so the column is a result column counted from 0,
    // whether or not the grid shows it. The texts come in list order.
    QStringList listedTexts(int column) const
    {
        QStringList texts;
        for (int r = 0; r < dialog.cdsMain->recordCount(); ++r)
            texts << dialog.cdsMain->valueAt(r, column).toString();
        return texts;
    }

    // Declared before the dialog so that it is destroyed after it: the dialog holds a pointer to
    // this object's connection.
    searchtest::PlantDb db;
    TF_PesquisaGlobal7Report dialog;
};

}  // namespace

TEST_F(PesquisaGlobal7Report, SeveralTickedRowsAreReturnedInListOrder)
{
    ui::MessageCapture boxes;
    askForDestinations(1);  // SIGLA
    whenShown(dialog, [&] {
        // The first search left all seven rows: a silent abort, the list stays.
        EXPECT_EQ(dialog.cdsMain->recordCount(), 7);
        EXPECT_TRUE(dialog.pnlMultiplasSelecao->isVisible());
        // The SQL text has no "ATIVO" in it, so the activity filter is not offered.
        EXPECT_FALSE(dialog.pnlAtivo->isVisible());
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("SIGLA"));  // DefaultField 2 without SEL
        // Rows count from 0, so this ticks HAL and then CHN. The expected result is CHN before
        // HAL, which shows that the list order decides and not the order of the clicks.
        clickTick(3);
        clickTick(1);
        searchtest::saveSnapshot(dialog, "multi-selection.png");
        QTest::mouseClick(dialog.B_OK, Qt::LeftButton);
    });
    const std::optional<QStringList> result = dialog.Open();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (QStringList{QStringLiteral("CHN"), QStringLiteral("HAL")}));
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(PesquisaGlobal7Report, TickButtonsSelectAllNoneAndTheInverse)
{
    struct Case {
        const char *name;
        std::function<void(TF_PesquisaGlobal7Report &)> press;
        QStringList expected;
    };
    // With no row ticked, accepting still gives a result, namely an empty list. That differs from
    // a cancelled dialog, where Open returns no value at all.
    const Case cases[] = {
        {"none ticked gives an empty list",
         [](TF_PesquisaGlobal7Report &d) { QTest::mouseClick(d.b_DesmarcarTodos, Qt::LeftButton); },
         {}},
        {"all ticked",
         [](TF_PesquisaGlobal7Report &d) { QTest::mouseClick(d.b_SelecionarTodos, Qt::LeftButton); },
         {"1", "2", "3", "4", "5", "6", "7"}},
        {"inverse of all but the first two",
         [](TF_PesquisaGlobal7Report &d) {
             QTest::mouseClick(d.b_SelecionarTodos, Qt::LeftButton);
             // Clears SEL directly in the data set for IDs 1 and 2. Rows 3 to 7 stay ticked, so
             // the inversion leaves exactly "1" and "2" ticked.
             d.cdsMain->setValueAt(0, 0, 0.0);
             d.cdsMain->setValueAt(1, 0, 0.0);
             QTest::mouseClick(d.b_InverterSelecao, Qt::LeftButton);
         },
         {"1", "2"}},
    };
    for (const auto &c : cases) {
        // The same dialog serves all the cases, and the previous Open has cleared its parameters.
        askForDestinations(0);  // ID_DESTINO_ABATE
        // The two start values differ, so the comparison at the end fails if the actions never
        // ran.
        int currentBefore = 0, currentAfter = -1;
        whenShown(dialog, [&] {
            // Starts on a row in the middle of the seven. A button that walks the list and leaves
            // the cursor at either end would then be noticed.
            dialog.cdsMain->setRecNo(4);
            currentBefore = dialog.cdsMain->recNo();
            c.press(dialog);
            currentAfter = dialog.cdsMain->recNo();
            dialog.OK1->trigger();
        });
        const auto result = dialog.Open();
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(*result, c.expected) << c.name;
        EXPECT_EQ(currentAfter, currentBefore) << c.name;
    }
}

TEST_F(PesquisaGlobal7Report, OneRowIsReturnedWhateverItsTick)
{
    // Only "Halal" matches, although the word is typed in lower case. SEL is 0 for that row, so
    // the result cannot come from a tick.
    dialog.Word_Search->setText(QStringLiteral("halal"));
    askForDestinations(2);  // DESCRICAO
    dialog.parametrosPesquisa.DefaultField = 3;
    // The first search leaves one row and accepts before the user acts.
    whenShown(dialog, [&] {
        ADD_FAILURE() << "the dialog waited for the user";
        // Ends the blocking Open, so that an unexpected window gives a failed test and not one
        // that hangs.
        dialog.reject();
    });
    const auto result = dialog.Open();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, QStringList{QStringLiteral("Halal")});
    dialog.Word_Search->clear();
}

TEST_F(PesquisaGlobal7Report, DoubleClickTicksTheRowAndAccepts)
{
    askForDestinations(1);
    whenShown(dialog, [&] {
        // Row 2 is the third destination, whose SIGLA is MI. No tick was set before, so the double
        // click alone has to put this row into the result.
        const QRect cell = dialog.cxGrid1->visualRect(dialog.cxGrid1->model()->index(2, 3));
        // A real double click: press and release, then the double-click event.
        QTest::mouseClick(dialog.cxGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(dialog.cxGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    });
    const auto result = dialog.Open();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, QStringList{QStringLiteral("MI")});
}

TEST_F(PesquisaGlobal7Report, SingleSelectionReturnsTheCurrentRowsColumn)
{
    // There is no SEL column and multiple selection stays off, so the result is one value taken
    // from the current row.
    dialog.parametrosPesquisa.Sql =
        QStringLiteral("SELECT ID_DESTINO_ABATE, SIGLA FROM ZARKO_PEC.DESTINO_ABATE ORDER BY ID_DESTINO_ABATE");
    dialog.parametrosPesquisa.DefaultField = 1;
    dialog.ResultField = 1;
    whenShown(dialog, [&] {
        // The two result columns fill slots 1 and 2. The tick slot and the unused slot 3 must stay
        // hidden.
        EXPECT_TRUE(dialog.cxGrid1->isColumnHidden(search::ColumnSlotModel::kTickSlot));
        EXPECT_FALSE(dialog.cxGrid1->isColumnHidden(1));
        EXPECT_FALSE(dialog.cxGrid1->isColumnHidden(2));
        EXPECT_TRUE(dialog.cxGrid1->isColumnHidden(3));
        dialog.cxGrid1->setFocus();
        // Moves from the first row to the second, so the accepted SIGLA is CHN.
        QTest::keyClick(dialog.cxGrid1, Qt::Key_Down);
        QTest::keyClick(dialog.cxGrid1, Qt::Key_Return);
    });
    const auto result = dialog.Open();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, QStringList{QStringLiteral("CHN")});
}

TEST_F(PesquisaGlobal7Report, ActivityBoxesFilterWithoutClosingAndAskForOneSituation)
{
    ui::MessageCapture boxes;
    dialog.parametrosPesquisa.Sql = kLines;  // holds "ATIVO": the activity filter is used
    dialog.parametrosPesquisa.DefaultField = 2;
    whenShown(dialog, [&] {
        EXPECT_TRUE(dialog.pnlAtivo->isVisible());
        // At the start only active lines are asked for, so Desossa is missing.
        EXPECT_EQ(listedTexts(1), (QStringList{QStringLiteral("Abate 1"), QStringLiteral("Abate 2")}));
        EXPECT_EQ(dialog.query()->sql().last(), QStringLiteral(" AND \"ATIVO\" = 1 "));

        QTest::mouseClick(dialog.chkInativos, Qt::LeftButton);  // both: every line
        EXPECT_EQ(dialog.cdsMain->recordCount(), 3);
        // With both boxes ticked the filter line is emptied and no condition is left over from the
        // search before.
        EXPECT_EQ(dialog.query()->sql().last(), QString());
        searchtest::saveSnapshot(dialog, "activity.png");

        // Colours: the inactive row (not current) is drawn in red.
        const QImage shot = dialog.cxGrid1->viewport()->grab().toImage();
        const QRect inactiveRow = dialog.cxGrid1->visualRect(dialog.cxGrid1->model()->index(2, 2));
        const QRect selectedRow = dialog.cxGrid1->visualRect(dialog.cxGrid1->model()->index(0, 2));
        // Counts clearly red pixels. The limits leave room for smoothed letter edges: pure red
        // (255, 0, 0) counts, a white background does not because its green and blue are too high,
        // and the selection colour does not because its red is only 10.
        int red = 0;
        for (int y = inactiveRow.top(); y <= inactiveRow.bottom(); ++y)
            for (int x = inactiveRow.left(); x <= inactiveRow.right(); ++x) {
                const QColor px = shot.pixelColor(x, y);
                red += px.red() > 150 && px.green() < 100 && px.blue() < 100 ? 1 : 0;
            }
        EXPECT_GT(red, 5);
        // Samples two pixels in from the right edge, to hit the selected row's background and not
        // its text.
        EXPECT_EQ(shot.pixelColor(selectedRow.right() - 2, selectedRow.center().y()), QColor(0x0A, 0x24, 0x6A));

        QTest::mouseClick(dialog.chkAtivos, Qt::LeftButton);  // inactive only: one row, still open
        // One row is left, which in a normal search would accept at once. A change of the activity
        // boxes must only refresh the list.
        EXPECT_EQ(listedTexts(1), QStringList{QStringLiteral("Desossa")});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(boxes.messages().empty());

        QTest::mouseClick(dialog.chkInativos, Qt::LeftButton);  // neither
        ASSERT_EQ(boxes.messages().size(), 1u);
        EXPECT_EQ(boxes.messages().front().kind, ui::MessageKind::Information);
        EXPECT_EQ(boxes.messages().front().text,
                  QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        // The search was refused, so the list still shows the rows of the last valid choice.
        EXPECT_EQ(listedTexts(1), QStringList{QStringLiteral("Desossa")});
        QTest::keyClick(dialog.cxGrid1, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.Open().has_value());
}

TEST_F(PesquisaGlobal7Report, CancelResetsTheParameters)
{
    askForDestinations(1);
    // Together with the operator below, this moves the parameters away from their defaults, so
    // that the checks after Open prove a reset and not merely untouched values.
    dialog.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("SEL");
    dialog.parametrosPesquisa.DefaultOperator = 1;
    whenShown(dialog, [&] { QTest::mouseClick(dialog.B_Cancela, Qt::LeftButton); });
    EXPECT_FALSE(dialog.Open().has_value());
    const TParametrosPesquisa &p = dialog.parametrosPesquisa;
    EXPECT_TRUE(p.Sql.isEmpty());
    EXPECT_EQ(p.ResultField.toInt(), 1);
    EXPECT_EQ(p.DefaultField.toInt(), 2);
    EXPECT_EQ(p.DefaultOperator.toInt(), 3);
    EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
    EXPECT_EQ(p.Style, pgWordSearch);
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
}

// The unknown column makes the query fail inside Open. The caller sees the same empty result as
// after a cancel, with no exception and no message, and the parameters are cleared on this path
// too. No user action is registered because the window must not stay open.
TEST_F(PesquisaGlobal7Report, FailuresInsideOpenAreSwallowed)
{
    ui::MessageCapture boxes;
    dialog.parametrosPesquisa.Sql = QStringLiteral("SELECT NO_SUCH_COLUMN FROM ZARKO_PEC.DESTINO_ABATE");
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    EXPECT_FALSE(dialog.Open().has_value());
    EXPECT_TRUE(dialog.parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(dialog.parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(boxes.messages().empty());
}

// The name INATIVO contains the letters ATIVO, which is enough to show the activity panel, but the
// filter needs a result column with exactly that name.
TEST_F(PesquisaGlobal7Report, LettersAtivoInsideAnotherNameStillAskForAnAtivoColumn)
{
    ui::MessageCapture boxes;
    dialog.parametrosPesquisa.Sql =
        QStringLiteral("SELECT ID_LINHA_PRODUCAO, DESCRICAO, ATIVA AS INATIVO FROM ZARKO_PCP.LINHA_PRODUCAO");
    // Starts as false, so the check after Open also fails if the window was never shown.
    bool panelShown = false;
    whenShown(dialog, [&] {
        panelShown = dialog.pnlAtivo->isVisible();
        dialog.Cancela1->trigger();
    });
    EXPECT_FALSE(dialog.Open().has_value());
    EXPECT_TRUE(panelShown);
    // No result column is named ATIVO: the search is refused with an error, never sent.
    ASSERT_FALSE(boxes.messages().empty());
    EXPECT_EQ(boxes.messages().front().kind, ui::MessageKind::Error);
    const QString &text = boxes.messages().front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("\"ATIVO\""))) << text.toStdString();
}
