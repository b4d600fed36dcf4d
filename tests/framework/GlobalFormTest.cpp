// The base form: its tool strip, Enter navigation with real key events, and
// the provider-flag helpers on a real client data set.
#include "framework/C_Global_Form7.h"
#include "framework/NumEdit.h"

#include "platform/dataset/DataSetModel.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using dataset::ClientDataSet;
using dataset::pfHidden;
using dataset::pfInKey;
using dataset::pfInUpdate;
using dataset::pfInWhere;

// Key and focus checks need an active window, because hasFocus is false in an inactive one. A
// failed ASSERT returns from this helper only; the calling test goes on.
void showActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

TEST(GlobalForm, SettingsAndWhiteToolStrip)
{
    TCF_Global_Form7 form;
    EXPECT_EQ(form.objectName(), QStringLiteral("CF_Global_Form7"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(form.size(), QSize(615, 335));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.font().pixelSize(), 11);

    for (const char *name : {"Panel_ToolBar", "Bevel_Panel", "Panel_TopToolBar", "ToolBar1",
                             "Template_Separator1", "Panel_Separator_1"})
        EXPECT_NE(form.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(form.Panel_ToolBar->geometry(), QRect(0, 0, 615, 37));
    // The bevel takes the last three pixels of the strip: 34 + 3 = 37, the height of
    // Panel_ToolBar.
    EXPECT_EQ(form.Bevel_Panel->geometry(), QRect(0, 34, 615, 3));
    EXPECT_EQ(form.ToolBar1->geometry(), QRect(0, 5, 615, 30));
    EXPECT_EQ(form.ToolBar1->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(form.Panel_Separator_1->geometry(), QRect(4, 2, 1, 26));
}

// A form with three tab stops, one disabled edit and one edit that is no tab stop.
struct NavigationForm {
    // Declared first because the controls below take it as their parent, which also deletes them.
    // Qt appends widgets to the focus chain as they are created, so the declaration order here is
    // the tab order the Enter tests expect.
    TCF_Global_Form7 form;
    QLineEdit *first = new QLineEdit(&form);
    QLineEdit *disabled = new QLineEdit(&form);
    TNumEdit *number = new TNumEdit(&form);
    QLineEdit *clickOnly = new QLineEdit(&form);
    QLineEdit *last = new QLineEdit(&form);

    NavigationForm()
    {
        disabled->setEnabled(false);
        // Click focus lets the mouse enter this edit but keeps it out of tab navigation, so Enter
        // must skip it although it is enabled.
        clickOnly->setFocusPolicy(Qt::ClickFocus);
        int y = 50;
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(disabled),
                           static_cast<QWidget *>(number), static_cast<QWidget *>(clickOnly),
                           static_cast<QWidget *>(last)}) {
            w->setGeometry(10, y, 100, 21);
            y += 30;
        }
        // Shown last, so that the children become visible together with the window; a child added
        // to a visible parent stays hidden until it is shown itself.
        showActive(form);
    }
};

// Enter goes from first to number, past the disabled edit, then to last, past the click-only edit,
// and from there back to first.
TEST(GlobalFormEnter, MovesForwardOverTabStopsAndWrapsWithoutTheControlSeeingIt)
{
    NavigationForm f;
    f.first->setFocus();
    // QLineEdit emits returnPressed when it handles Enter, so a count of zero shows that the form
    // took the key before the edit did.
    QSignalSpy firstReturn(f.first, &QLineEdit::returnPressed);
    // The counter belongs to the class and not to one edit, so tests compare it with an earlier
    // reading.
    const int beeps = TNumEdit::BeepCount();

    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_TRUE(f.number->hasFocus());
    EXPECT_EQ(firstReturn.count(), 0);

    // The numeric edit would beep at an Enter; it never gets it.
    QTest::keyClick(f.number, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(f.last->hasFocus());
    EXPECT_EQ(TNumEdit::BeepCount(), beeps);

    QTest::keyClick(f.last, Qt::Key_Return);
    EXPECT_TRUE(f.first->hasFocus());

    // Other characters reach the control untouched.
    QTest::keyClicks(f.first, QStringLiteral("ab"));
    EXPECT_EQ(f.first->text(), QStringLiteral("ab"));
}

TEST(GlobalFormEnter, EscapeDoesNotCloseTheWindow)
{
    NavigationForm f;
    f.first->setFocus();
    // The key goes to the focused edit, as it would for a user, and could reach the window from
    // there.
    QTest::keyClick(f.first, Qt::Key_Escape);
    EXPECT_TRUE(f.form.isVisible());
}

struct GridForm {
    TCF_Global_Form7 form;
    ClientDataSet ds;
    TDBGrid *grid = new TDBGrid(&form);
    // The focus would land here if the form treated the data grid like an ordinary control.
    QLineEdit *after = new QLineEdit(&form);

    GridForm()
    {
        ds.openWith({ClientDataSet::makeField(QStringLiteral("A"), db::DataType::Int32),
                     ClientDataSet::makeField(QStringLiteral("B"), db::DataType::Int32),
                     ClientDataSet::makeField(QStringLiteral("C"), db::DataType::Int32)},
                    {{1, 2, 3}, {4, 5, 6}});
        grid->setDataSet(&ds);
        grid->setGeometry(10, 50, 300, 150);
        after->setGeometry(10, 220, 100, 21);
        showActive(form);
        grid->setFocus();
    }
};

TEST(GlobalFormEnter, InADataGridSelectsTheNextColumnAndTheGridStillGetsTheKey)
{
    GridForm f;
    // Starting on the second row shows that the wrap from the last column stays in the same row:
    // from column 0 the four keys select 1, 2, 0 and 1.
    f.grid->setCurrentIndex(f.grid->model()->index(1, 0));
    QSignalSpy gridSawEnter(f.grid, &QAbstractItemView::activated);

    // Regression: an Enter the grid ignores travels on to the window and once moved the column twice.
    const int expectedColumns[] = {1, 2, 0, 1};
    for (int expected : expectedColumns) {
        QTest::keyClick(f.grid, Qt::Key_Return);
        EXPECT_EQ(f.grid->selectedColumn(), expected);
        EXPECT_EQ(f.grid->currentIndex().row(), 1);
        EXPECT_TRUE(f.grid->hasFocus());
    }
    // The view emits activated when it handles Enter itself, so four signals for four keys show
    // that the form moves the column without swallowing the key.
    EXPECT_EQ(gridSawEnter.count(), 4);
}

// Column stepping is tied to TDBGrid. In a plain QTableView, Enter moves the focus to the next
// control and leaves the current column alone.
TEST(GlobalFormEnter, AnotherKindOfGridIsAPlainControl)
{
    TCF_Global_Form7 form;
    QStandardItemModel model(2, 3);
    auto *other = new QTableView(&form);
    other->setModel(&model);
    other->setGeometry(10, 50, 300, 150);
    auto *after = new QLineEdit(&form);
    after->setGeometry(10, 220, 100, 21);
    showActive(form);
    other->setFocus();
    other->setCurrentIndex(model.index(0, 0));
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(other->currentIndex().column(), 0);
}

// A base form that notes each control whose key press its key preview looks at.
class WatchingForm : public TCF_Global_Form7 {
public:
    // Repeats are kept, so comparing with a list of one control also proves that the key was
    // looked at just once.
    QList<QObject *> keysSeenOn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keysSeenOn << watched;
        // The base class still decides, so Enter navigation works as usual while the keys are
        // being noted.
        return TCF_Global_Form7::eventFilter(watched, event);
    }
};

// Regression: the key preview filtered the whole application, so every live
// module window looked at each key typed into the host's own windows.
TEST(GlobalFormKeyPreview, SeesItsOwnControlsEvenLaterOnesButNoHostWindow)
{
    WatchingForm form;
    auto *panel = new QFrame(&form);  // created after the window, with an edit inside
    auto *nested = new QLineEdit(panel);
    // Its edit is already inside when the frame joins the window, so the form has to pick up the
    // whole subtree and not just the frame.
    auto *movedIn = new QFrame;  // built elsewhere, then moved into the window
    auto *movedEdit = new QLineEdit(movedIn);
    movedIn->setParent(&form);
    panel->setGeometry(10, 50, 200, 30);
    nested->setGeometry(0, 0, 100, 21);
    movedIn->setGeometry(10, 90, 200, 30);
    movedEdit->setGeometry(0, 0, 100, 21);

    QWidget host;
    auto *hostEdit = new QLineEdit(&host);
    // Gives a stray Enter somewhere to go: if the form's navigation touched the host window,
    // hostEdit would lose the focus to this edit.
    auto *hostNext = new QLineEdit(&host);
    hostNext->move(0, 30);
    showActive(form);
    showActive(host);
    hostEdit->setFocus();
    QTest::keyClicks(hostEdit, QStringLiteral("ab"));
    QTest::keyClick(hostEdit, Qt::Key_Return);
    EXPECT_TRUE(form.keysSeenOn.isEmpty());
    EXPECT_EQ(hostEdit->text(), QStringLiteral("ab"));
    EXPECT_TRUE(hostEdit->hasFocus());  // the host's Enter is the host's

    showActive(form);
    for (QLineEdit *edit : {nested, movedEdit}) {
        // The Enter of the previous round was noted too and would spoil the comparison.
        form.keysSeenOn.clear();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_X);
        EXPECT_EQ(form.keysSeenOn, QList<QObject *>{edit});
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(edit->hasFocus());  // Enter moved on
    }
}

// Fields A, B, C with distinct starting flags, all Required.
struct FlagFixture {
    TCF_Global_Form7 form;
    ClientDataSet ds;

    FlagFixture()
    {
        ds.openWith({ClientDataSet::makeField(QStringLiteral("A"), db::DataType::Int32),
                     ClientDataSet::makeField(QStringLiteral("B"), db::DataType::Int32),
                     ClientDataSet::makeField(QStringLiteral("C"), db::DataType::Int32)},
                    {});
        // A starts with update, where and hidden, B with update and where, C with where and
        // hidden, so a flag wrongly added or dropped shows up in at least one field.
        const dataset::ProviderFlags start[] = {pfInUpdate | pfInWhere | pfHidden,
                                                pfInUpdate | pfInWhere, pfInWhere | pfHidden};
        for (int i = 0; i < 3; ++i) {
            ds.field(i).setProviderFlags(start[i]);
            ds.field(i).setRequired(true);
        }
    }
    std::vector<dataset::ProviderFlags> flags() const
    {
        return {ds.field(0).providerFlags(), ds.field(1).providerFlags(), ds.field(2).providerFlags()};
    }
};

TEST(GlobalFormFlags, SetFlagKeyFollowsItsTable)
{
    using F = std::vector<dataset::ProviderFlags>;
    const unsigned U = pfInUpdate, W = pfInWhere, K = pfInKey, H = pfHidden;
    // An empty list changes nothing. Otherwise fields that are not named lose W and keep the rest,
    // while named fields gain K and lose H. Only the last name keeps W: {"A", "B"} leaves A with U
    // and K, B with U, W and K. In {"A", "X"} the last name matches no field, so no field keeps W.
    const std::pair<QStringList, F> cases[] = {
        {{}, F{U | W | H, U | W, W | H}},
        {{"A"}, F{U | W | K, U, H}},
        {{"A", "B"}, F{U | K, U | W | K, H}},
        {{"B", "A"}, F{U | W | K, U | K, H}},
        {{"a", "b"}, F{U | H, U, H}},  // names compare case-sensitively here
        {{"A", "X"}, F{U | K, U, H}},
    };
    for (const auto &[keys, expected] : cases) {
        FlagFixture fx;
        fx.form.SetFlagKey(fx.ds, keys);
        EXPECT_EQ(fx.flags(), expected) << keys.join(',').toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(fx.ds.field(i).required());
    }
}

TEST(GlobalFormFlags, SetFlagFieldReplacesFlagsAndClearsRequired)
{
    FlagFixture fx;
    // An empty list touches no field, so the next call still starts from the fixture's flags.
    fx.form.SetFlagField(fx.ds, {}, pfInKey);
    EXPECT_EQ(fx.flags(), (std::vector<dataset::ProviderFlags>{pfInUpdate | pfInWhere | pfHidden,
                                                                pfInUpdate | pfInWhere, pfInWhere | pfHidden}));

    // The lower-case "a" finds field A, so names are matched here without regard to case, unlike
    // in SetFlagKey. The given flags replace the old set instead of joining it: A ends with
    // pfInKey alone.
    fx.form.SetFlagField(fx.ds, {QStringLiteral("a"), QStringLiteral("C")}, pfInKey);
    EXPECT_EQ(fx.flags(), (std::vector<dataset::ProviderFlags>{pfInKey, pfInUpdate | pfInWhere, pfInKey}));
    EXPECT_FALSE(fx.ds.field(0).required());
    EXPECT_TRUE(fx.ds.field(1).required());
    EXPECT_FALSE(fx.ds.field(2).required());
}

// Names are handled in order and nothing is rolled back: A already has its new flags when NOPE
// throws, and B, named after it, keeps its flags and stays required.
TEST(GlobalFormFlags, SetFlagFieldStopsAtAnUnknownName)
{
    FlagFixture fx;
    EXPECT_THROW(fx.form.SetFlagField(fx.ds, {QStringLiteral("A"), QStringLiteral("NOPE"), QStringLiteral("B")},
                                      pfInUpdate),
                 db::FieldNotFound);
    EXPECT_EQ(fx.ds.field(0).providerFlags(), dataset::ProviderFlags(pfInUpdate));
    EXPECT_EQ(fx.ds.field(1).providerFlags(), pfInUpdate | pfInWhere);
    EXPECT_TRUE(fx.ds.field(1).required());
}

}  // namespace
