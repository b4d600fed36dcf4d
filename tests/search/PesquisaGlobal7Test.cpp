// The single-selection search dialog against a real plant database, driven
// with QTest keys and mouse clicks while Open blocks.
#include "search/C_PesquisaGlobal7.h"
#include "search/C_PesquisaGlobal7Report.h"

#include "SearchTestSupport.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <set>

using searchtest::whenShown;

namespace {

// There is no ORDER BY here, because the last argument of Open names the order column. Open's
// field numbers count from 1: 1 is ID_DESTINO_ABATE, 2 is SIGLA and 3 is DESCRICAO.
const QString kDestinations =
    QStringLiteral("SELECT ID_DESTINO_ABATE, SIGLA, DESCRICAO FROM ZARKO_PEC.DESTINO_ABATE");

// Each test starts with a new database and dialog. Open takes its settings as arguments and
// blocks, so the user actions are registered with whenShown before the call and leave their
// findings in local variables for the checks that follow.
class PesquisaGlobal7 : public ::testing::Test {
protected:
    PesquisaGlobal7() { dialog.setConnection(&db.connection); }

    // Types the word into the search box and presses Enter there.
    void searchFor(const QString &word)
    {
        // The focus matters: Enter in the search box searches, while Enter in any other control
        // accepts the current row.
        dialog.Word_Search->setFocus();
        dialog.Word_Search->setText(word);
        QTest::keyClick(dialog.Word_Search, Qt::Key_Return);
    }

    // Returns a set, so the comparison ignores the row order. Column 0 is ID_DESTINO_ABATE in
    // kDestinations.
    std::set<qint64> listedIds() const
    {
        std::set<qint64> ids;
        for (int r = 0; r < dialog.cdsMain->recordCount(); ++r)
            ids.insert(dialog.cdsMain->valueAt(r, 0).toLongLong());
        return ids;
    }

    // Looks at the query text as it currently stands, so a test can tell whether a filter line is
    // there at all.
    int linesStartingWith(const QString &text) const
    {
        int n = 0;
        for (const QString &line : dialog.query()->sql())
            n += line.startsWith(text) ? 1 : 0;
        return n;
    }

    searchtest::PlantDb db;
    TF_PesquisaGlobal7 dialog;
};

}  // namespace

TEST_F(PesquisaGlobal7, SearchWithExactlyOneRowAcceptsAtOnce)
{
    whenShown(dialog, [&] {
        EXPECT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("DESCRICAO"));
        EXPECT_EQ(dialog.ComboBox2->currentText(), QStringLiteral("Iniciado"));
        EXPECT_TRUE(dialog.Word_Search->hasFocus());
        searchFor(QStringLiteral("chi"));  // upper-cased against Upper("DESCRICAO")
    });
    // The arguments after the SQL are the result field (1, the ID), the search field (3,
    // DESCRICAO), the operator (1, "Iniciado"), the style and the order column. Only China begins
    // with the word, so its ID 2 comes back without a further key press.
    const QVariant result = dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QStringLiteral("SIGLA"));
    EXPECT_EQ(result.toLongLong(), 2);
    EXPECT_FALSE(dialog.isVisible());
    // The data set is closed when Open returns, so rows have to be read while the dialog is still
    // up.
    EXPECT_FALSE(dialog.cdsMain->isActive());
}

TEST_F(PesquisaGlobal7, SeveralRowsAbortSilentlyAndTwoSearchesLeaveOneFilterLine)
{
    ui::MessageCapture boxes;
    QStringList linesAfterSecond;
    whenShown(dialog, [&] {
        searchFor(QStringLiteral("cot"));  // Cota 100%, Cota_1, CotaX1
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(listedIds(), (std::set<qint64>{5, 6, 7}));
        EXPECT_EQ(dialog.cdsMain->recNo(), 1);
        // The abort ends the action: the focus stays in the search box.
        EXPECT_TRUE(dialog.Word_Search->hasFocus());

        // Searches again in the same call. The new filter has to replace the first one: if both
        // stayed, China would be missing from the list.
        searchFor(QStringLiteral("C"));  // China, Cota 100%, Cota_1, CotaX1
        EXPECT_EQ(listedIds(), (std::set<qint64>{2, 5, 6, 7}));
        linesAfterSecond = dialog.query()->sql();
        QTest::keyClick(dialog.Word_Search, Qt::Key_Escape);
    });
    // The blanks around the order column are deliberate. The query must contain "SIGLA" without
    // them.
    const QVariant result = dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QStringLiteral(" SIGLA "));
    // A null result is how this dialog reports a cancel.
    EXPECT_TRUE(result.isNull());
    EXPECT_TRUE(boxes.messages().empty());
    // The markers keep fixed places for the filter and the order. After two searches there is
    // still a single WHERE line between them, and it holds the parameter name and not the typed
    // word.
    const QStringList expected = {QStringLiteral("SELECT * FROM ("), kDestinations, QStringLiteral(")"),
                                  search::kWhereMarker, QStringLiteral("WHERE Upper(\"DESCRICAO\") LIKE :PALAVRA"),
                                  search::kOrderMarker, QStringLiteral("ORDER BY \"SIGLA\"")};
    EXPECT_EQ(linesAfterSecond, expected);
}

TEST_F(PesquisaGlobal7, HostileWordsMatchOnlyThroughTheBoundPattern)
{
    struct Case {
        const char *op;
        const char *word;
        std::set<qint64> rows;
    };
    // Identical case, DESCRICAO: quotes and comments are plain characters, while
    // "%" and "_" keep their LIKE meaning.
    const Case cases[] = {
        {"Contendo", "' OR '1'='1", {}},
        {"=", "x' OR 1=1 --", {}},
        {"Contendo", "\" IS NOT NULL --", {}},
        {"Contendo", "*/ OR 1=1 /*", {}},
        {"Contendo", "%", {1, 2, 3, 4, 5, 6, 7}},
        {"Iniciado", "Cota_", {5, 6, 7}},
        {"Finalizado", "a_1", {6, 7}},
        {"Finalizado", "0%", {5}},
        {"=", "China", {2}},
    };
    const QString fixedFilter = QStringLiteral("WHERE \"DESCRICAO\" ");
    for (const auto &c : cases) {
        std::set<qint64> rows;
        QStringList lines;
        whenShown(dialog, [&] {
            // The identical case compares the column as it is, so the filter line has no Upper or
            // Lower around the name.
            dialog.RadioIdentico->setChecked(true);
            // Looks the operator up by its text, so the cases do not depend on the order of the
            // list.
            dialog.ComboBox2->setCurrentIndex(search::operatorTexts().indexOf(QString::fromUtf8(c.op)));
            dialog.Word_Search->setText(QString::fromUtf8(c.word));
            QTest::keyClick(dialog.Word_Search, Qt::Key_F3);  // Pesquisar1
            // Has to happen inside the action. Even when a single match has already accepted the
            // dialog, Open has not yet returned and the rows can still be read.
            rows = listedIds();
            lines = dialog.query()->sql();
            // The cases with one match, such as "China", have closed the dialog by themselves.
            // With no match or several it is still open and would block Open for good.
            if (dialog.isVisible())
                QTest::keyClick(dialog.Word_Search, Qt::Key_Escape);
        });
        dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QString());
        EXPECT_EQ(rows, c.rows) << c.op << " " << c.word;
        // No order column was given, so the list ends at the order marker: six lines and not
        // seven.
        ASSERT_EQ(lines.size(), 6) << c.word;
        EXPECT_EQ(lines.at(1), kDestinations);
        // The std::string on one side makes this compare the characters. Two plain char pointers
        // would be compared by address. The three wildcard operators use LIKE, and "=" compares
        // for equality.
        EXPECT_EQ(lines.at(4), fixedFilter + QString::fromUtf8(c.op == std::string("Contendo")
                                                                     || c.op == std::string("Iniciado")
                                                                     || c.op == std::string("Finalizado")
                                                                 ? "LIKE :PALAVRA"
                                                                 : "= :PALAVRA"))
            << c.word;
    }
}

TEST_F(PesquisaGlobal7, RowIdCountsForDefaultFieldAndResultFieldButIsHidden)
{
    QString chosen;
    QStringList names;
    bool rowIdHidden = false;
    whenShown(dialog, [&] {
        chosen = dialog.ComboBox1->currentText();
        for (int i = 0; i < dialog.ComboBox1->count(); ++i)
            names << dialog.ComboBox1->itemText(i);
        // ROWID is result column 0. It stays in the data set but is not shown to the user.
        rowIdHidden = dialog.DBGrid1->isColumnHidden(0);
        // Enter outside the search box accepts the current (first) row.
        dialog.DBGrid1->setFocus();
        QTest::keyClick(dialog.DBGrid1, Qt::Key_Return);
    });
    // The result field 2 counts ROWID as 1 and so means ID_DESTINO_ABATE. Ordered by that column,
    // the first row gives 1.
    const QVariant result = dialog.Open(
        QStringLiteral("SELECT ROWID, ID_DESTINO_ABATE, SIGLA, DESCRICAO FROM ZARKO_PEC.DESTINO_ABATE"), 2, 2, 3,
        pgWordSearch, QStringLiteral("ID_DESTINO_ABATE"));
    // DefaultField 2 is chosen before ROWID leaves the list: the third result column shows.
    EXPECT_EQ(chosen, QStringLiteral("SIGLA"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("ID_DESTINO_ABATE"), QStringLiteral("SIGLA"),
                                  QStringLiteral("DESCRICAO")}));
    EXPECT_TRUE(rowIdHidden);
    EXPECT_EQ(result.toLongLong(), 1);
}

TEST_F(PesquisaGlobal7, TitleClickOrdersByTheClickedColumn)
{
    QStringList firstDescriptions;
    QString orderLine;
    whenShown(dialog, [&] {
        QHeaderView *titles = dialog.DBGrid1->horizontalHeader();
        // Aims at the middle of the DESCRICAO title. Near the edge of a section the mouse would
        // grab the handle that resizes the column.
        const int x = titles->sectionViewportPosition(2) + titles->sectionSize(2) / 2;
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(x, titles->height() / 2));
        // Read at once after the click, because the title click runs the query again with a new
        // order line.
        orderLine = dialog.query()->sql().last();
        searchtest::saveSnapshot(dialog, "single-selection.png");
        firstDescriptions << dialog.cdsMain->valueAt(0, 2).toString()
                          << dialog.cdsMain->valueAt(1, 2).toString();
        dialog.Cancela1->trigger();
    });
    EXPECT_TRUE(dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QStringLiteral("ID_DESTINO_ABATE")).isNull());
    EXPECT_EQ(orderLine, QStringLiteral("ORDER BY \"DESCRICAO\""));
    EXPECT_EQ(firstDescriptions, (QStringList{QStringLiteral("China"), QStringLiteral("Cota 100%")}));
}

// Open lets UnknownColumn reach the caller here, whereas the multi-selection dialog swallows
// failures. The window never appears, so no user action is needed to end the call.
TEST_F(PesquisaGlobal7, OrderFieldMustNameAResultColumn)
{
    // A name that would break out of the quotes is refused before the window shows.
    EXPECT_THROW(dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QStringLiteral("SIGLA\" DESC, \"ID")),
                 search::UnknownColumn);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PesquisaGlobal7, ListOnlyModeHasNoSearchAndEnterAccepts)
{
    // This and the -1 below are values that the checks reject, so the test cannot pass if the
    // actions never ran.
    bool panelShown = true;
    int filterLines = -1;
    whenShown(dialog, [&] {
        panelShown = dialog.Panel1->isVisible() || dialog.B_Localiza->isVisible();
        EXPECT_EQ(dialog.Tag(), 0);
        EXPECT_TRUE(dialog.DBGrid1->hasFocus());
        // The search key must do nothing in this mode, which the count of WHERE lines confirms.
        QTest::keyClick(dialog.DBGrid1, Qt::Key_F3);
        filterLines = linesStartingWith(QStringLiteral("WHERE "));
        // Goes to the second row by ID. Result field 2 then gives its SIGLA, CHN.
        QTest::keyClick(dialog.DBGrid1, Qt::Key_Down);
        QTest::keyClick(dialog.DBGrid1, Qt::Key_Return);
    });
    const QVariant result = dialog.Open(kDestinations, 2, 1, 1, pgSingle, QStringLiteral("ID_DESTINO_ABATE"));
    EXPECT_FALSE(panelShown);
    EXPECT_EQ(filterLines, 0);
    EXPECT_EQ(result.toString(), QStringLiteral("CHN"));
}

TEST_F(PesquisaGlobal7, SearchTextAndCaseChoiceCarryOverToTheNextCall)
{
    whenShown(dialog, [&] {
        dialog.RadioMinuscula->setChecked(true);
        // The text is only typed and not searched for. The double click then accepts the first row
        // of the full list.
        dialog.Word_Search->setText(QStringLiteral("HAL"));
        // A real double click: press and release, then the double-click event.
        const QPoint cell = dialog.DBGrid1->visualRect(dialog.DBGrid1->model()->index(0, 1)).center();
        QTest::mouseClick(dialog.DBGrid1->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(dialog.DBGrid1->viewport(), Qt::LeftButton, {}, cell);
    });
    // Without an order column the database decides which row comes first, so the test checks only
    // that some value came back.
    EXPECT_FALSE(dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QString()).isNull());

    QString carried;
    whenShown(dialog, [&] {
        carried = dialog.Word_Search->text();
        EXPECT_TRUE(dialog.RadioMinuscula->isChecked());
        // The carried text is fully selected, so the user's first key press replaces it.
        EXPECT_EQ(dialog.Word_Search->selectedText(), carried);
        QTest::keyClick(dialog.Word_Search, Qt::Key_Return);  // Lower("DESCRICAO") LIKE 'hal%'
    });
    // Finding Halal, ID 4, needs both things carried over: the word HAL, and the lower-case choice
    // that turns it and the column to lower case.
    EXPECT_EQ(dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QString()).toLongLong(), 4);
    EXPECT_EQ(carried, QStringLiteral("HAL"));
}

// Covers both Enter keys, Return and the one on the number pad, since Qt reports them as different
// keys. One dialog runs through all the cases, so each Open must also work after an accepted or
// cancelled one.
TEST_F(PesquisaGlobal7, EnterOutsideTheSearchBoxAcceptsAndEscCancels)
{
    struct Case {
        const char *control;
        std::function<QWidget *(TF_PesquisaGlobal7 &)> widget;
        int key;
        bool accepted;
    };
    const Case cases[] = {
        {"column list", [](TF_PesquisaGlobal7 &d) { return d.ComboBox1; }, Qt::Key_Return, true},
        {"operator list", [](TF_PesquisaGlobal7 &d) { return d.ComboBox2; }, Qt::Key_Enter, true},
        {"radio button", [](TF_PesquisaGlobal7 &d) { return d.RadioIdentico; }, Qt::Key_Return, true},
        {"grid", [](TF_PesquisaGlobal7 &d) { return d.DBGrid1; }, Qt::Key_Enter, true},
        {"search box", [](TF_PesquisaGlobal7 &d) { return d.Word_Search; }, Qt::Key_Escape, false},
        {"grid", [](TF_PesquisaGlobal7 &d) { return d.DBGrid1; }, Qt::Key_Escape, false},
    };
    for (const auto &c : cases) {
        whenShown(dialog, [&] {
            QWidget *w = c.widget(dialog);
            w->setFocus();
            QTest::keyClick(w, Qt::Key(c.key));
        });
        // Ordering by ID makes the current row ID 1, so an accepted case has a known result.
        const QVariant result = dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QStringLiteral("ID_DESTINO_ABATE"));
        EXPECT_EQ(!result.isNull(), c.accepted) << c.control;
        if (c.accepted) {
            EXPECT_EQ(result.toLongLong(), 1) << c.control;
        }
    }
}

// Guards against a title click that drops the search's filter line, so the
// list shows every row again.
TEST_F(PesquisaGlobal7, TitleClickAfterASearchKeepsTheRowsFilteredAndOrdersThem)
{
    // Vectors and not the set from listedIds, because here the order of the rows is what changes.
    std::vector<qint64> before, after;
    QStringList lines;
    whenShown(dialog, [&] {
        searchFor(QStringLiteral("cot"));  // Cota 100%, Cota_1, CotaX1: the search aborts, the list stays
        for (int r = 0; r < dialog.cdsMain->recordCount(); ++r)
            before.push_back(dialog.cdsMain->valueAt(r, 0).toLongLong());
        QHeaderView *titles = dialog.DBGrid1->horizontalHeader();
        // Section 0 is ID_DESTINO_ABATE, a column other than the one the list is ordered by at
        // first.
        const int x = titles->sectionViewportPosition(0) + titles->sectionSize(0) / 2;
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(x, titles->height() / 2));
        for (int r = 0; r < dialog.cdsMain->recordCount(); ++r)
            after.push_back(dialog.cdsMain->valueAt(r, 0).toLongLong());
        lines = dialog.query()->sql();
        dialog.Cancela1->trigger();
    });
    EXPECT_TRUE(dialog.Open(kDestinations, 1, 3, 1, pgWordSearch, QStringLiteral("DESCRICAO")).isNull());
    EXPECT_EQ(before, (std::vector<qint64>{5, 7, 6}));  // by DESCRICAO: ' ' < 'X' < '_'
    EXPECT_EQ(after, (std::vector<qint64>{5, 6, 7}));   // by ID_DESTINO_ABATE, still filtered
    // Only the line after the order marker has changed; the filter line is the one the search
    // wrote.
    const QStringList expected = {QStringLiteral("SELECT * FROM ("), kDestinations, QStringLiteral(")"),
                                  search::kWhereMarker, QStringLiteral("WHERE Upper(\"DESCRICAO\") LIKE :PALAVRA"),
                                  search::kOrderMarker, QStringLiteral("ORDER BY \"ID_DESTINO_ABATE\"")};
    EXPECT_EQ(lines, expected);
}

// Needs no database, because the dialogs are shown with show and not with Open, which would run a
// query and block.
TEST(SearchDialogs, ToolStripButtonsAndSeparatorSitAtTheTopOfTheirBar)
{
    TF_PesquisaGlobal7 single;
    TF_PesquisaGlobal7Report multi;
    for (QDialog *dialog : {static_cast<QDialog *>(&single), static_cast<QDialog *>(&multi)}) {
        dialog->show();
        // Waits until the window is really on screen, since positions are only final once the
        // layout has run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // Both dialogs share their buttons through this base class. The cast goes sideways from
        // QDialog, so it has to be dynamic, and in its reference form it throws if a dialog lacks
        // the base.
        auto &strip = dynamic_cast<search::ToolStrip &>(*dialog);
        for (QWidget *w : {static_cast<QWidget *>(strip.B_OK), static_cast<QWidget *>(strip.B_Cancela),
                           static_cast<QWidget *>(strip.ToolButton2), static_cast<QWidget *>(strip.B_Localiza)})
            EXPECT_EQ(w->geometry().top(), 0) << dialog->objectName().toStdString() << " "
                                              << w->objectName().toStdString();
        dialog->hide();
    }
}
