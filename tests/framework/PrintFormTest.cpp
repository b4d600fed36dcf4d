// The report-parameter frame: its tool strip and menu, and the command guard
// driven with real clicks and access keys, also from inside a nested event loop.
#include "framework/C_Print_Form7.h"
#include "framework/NumEdit.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A report window as a descendant writes one: its own B_VisualizaClick, bound
// to both command buttons (print rebinds in its own form description).
class TestReportWindow : public TCF_Print_Form7 {
public:
    // Runs inside the handler, after the sender and the focus state have been recorded. Left
    // empty, a click is recorded and nothing more happens.
    std::function<void(QObject *)> work;
    std::vector<QObject *> senders;
    // Overwritten on each run, so it describes the latest command.
    bool focusClearedAtStart = false;

    TestReportWindow()
    {
        // The call stays virtual and passes the sender on, so a click on B_Imprime arrives in the
        // override below with B_Imprime as Sender.
        B_Imprime->OnClick = [this](QObject *s) { B_VisualizaClick(s); };
    }

    void B_VisualizaClick(QObject *Sender) override
    {
        TCF_Print_Form7::B_VisualizaClick(Sender);
        // Recorded before work runs, so a run whose work throws still counts as a run.
        senders.push_back(Sender);
        focusClearedAtStart = QApplication::focusWidget() == nullptr;
        if (work)
            work(Sender);
    }
};

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves this helper alone: the
// calling test carries on, already marked as failed.
void showActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

TEST(PrintForm, ToolStripButtonsMenuAndDialog)
{
    TCF_Print_Form7 form;
    EXPECT_EQ(form.objectName(), QStringLiteral("CF_Print_Form7"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Relatorio"));
    EXPECT_EQ(form.size(), QSize(481, 199));
    // The minimize and maximize hints must be absent while the close hint is present, so each flag
    // is tested by itself instead of comparing the whole set.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);

    struct Button {
        TSpeedButton *button;
        const char *name, *caption, *hint;
        int left;
    };
    // The positions join up: B_Visualiza covers 5 to 70, B_Imprime 70 to 135, then the 8 pixel
    // separator checked below reaches 143, where B_Sair starts. Changing one width means moving
    // everything to its right.
    const Button buttons[] = {
        {form.B_Visualiza, "B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo", 5},
        {form.B_Imprime, "B_Imprime", "&Imprime", "Imprimir o relatório", 70},
        {form.B_Sair, "B_Sair", "&Sair", "Fechar a janela", 143},
    };
    for (const auto &b : buttons) {
        EXPECT_EQ(b.button->objectName(), QLatin1String(b.name));
        EXPECT_EQ(b.button->parentWidget(), form.ToolBar1);
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
        EXPECT_EQ(b.button->geometry(), QRect(b.left, 2, 65, 26));
        EXPECT_TRUE(b.button->autoRaise());
        EXPECT_EQ(b.button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_TRUE(b.button->font().bold());
        EXPECT_EQ(b.button->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
        // A button without a focus policy does not take the focus when clicked. The field being
        // edited is therefore not left by the click itself, which is why the guard tests check the
        // focus separately.
        EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(form.Template_Separator2->geometry(), QRect(135, 2, 8, 26));
    EXPECT_TRUE(form.PrintDialog1->testOption(QAbstractPrintDialog::PrintPageRange));

    struct Item {
        QAction *action;
        const char *name, *caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {form.Visualiza1, "Visualiza1", "&Visualiza", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {form.Imprime1, "Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {form.Sair1, "Sair1", "&Sair", QKeySequence(Qt::CTRL | Qt::Key_F4)},
    };
    const auto actions = form.Print_PopupMenu->actions();
    // Three items and one separator, which sits before the last entry.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("N2"));
    for (const auto &i : items) {
        EXPECT_EQ(i.action->objectName(), QLatin1String(i.name));
        EXPECT_EQ(i.action->text(), QString::fromUtf8(i.caption));
        EXPECT_EQ(i.action->shortcut(), i.shortcut);
    }
}

TEST(PrintFormGuard, ButtonsMenuAndRebindingReachTheHandlerWithTheButtonAsSender)
{
    TestReportWindow w;
    showActive(w);
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
    w.Visualiza1->trigger();
    w.Imprime1->trigger();
    // The two menu items must report the matching button, not the QAction, so a handler can tell
    // visualise from print by comparing Sender with the buttons, whichever way the command came.
    const std::vector<QObject *> expected{w.B_Visualiza, w.B_Imprime, w.B_Visualiza, w.B_Imprime};
    EXPECT_EQ(w.senders, expected);
    EXPECT_FALSE(w.commandRunning());
}

TEST(PrintFormGuard, ASecondCommandFromANestedLoopIsDroppedSilently)
{
    // Clicked at once after construction: the guard is in place before any
    // event has been processed.
    TestReportWindow w;
    // Set up before the first click, so that a box raised for a refused command would be seen by
    // the check for an empty list below.
    ui::MessageCapture messages;
    int runs = 0;
    bool runningInside = false;
    w.work = [&](QObject *) {
        if (++runs > 1)
            return;  // only the first run nests, so a missing guard shows as a count
        runningInside = w.commandRunning();
        QEventLoop loop;
        // Queued before exec() and fired by the nested loop, so the three attempts happen while
        // the first handler is still on the stack. The closing quit() is what lets that handler
        // return.
        QTimer::singleShot(0, &w, [&] {
            QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
            // Alt+I (print) is refused as well while visualising.
            QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
            w.Imprime1->trigger();
            loop.quit();
        });
        loop.exec();
    };
    w.show();
    w.activateWindow();
    // The click returns once the handler, nested loop included, has finished, so the results can
    // be checked straight away.
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    // One accepted click and three refused attempts leave the count at 1. Each attempt that got
    // through would add one.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(runningInside);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(w.commandRunning());

    // Once the handler has returned, the next command runs again.
    w.work = [&](QObject *) { ++runs; };
    // The count goes on from the 1 reached above, so one accepted click makes it 2.
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(runs, 2);
}

TEST(PrintFormGuard, AltKeysClickTheButtons)
{
    TestReportWindow w;
    showActive(w);
    // The keys go to the window, not to a button, so this covers the way from the access key to
    // the click.
    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
    const std::vector<QObject *> expected{w.B_Visualiza, w.B_Imprime};
    EXPECT_EQ(w.senders, expected);
}

TEST(PrintFormGuard, AThrowingHandlerShowsTheErrorAndFreesTheFlag)
{
    TestReportWindow w;
    showActive(w);
    ui::MessageCapture messages;
    // The exception leaves the handler in the middle of a click. It has to be caught before it
    // reaches Qt's event loop and turned into one error box that carries the text unchanged.
    w.work = [](QObject *) { throw std::runtime_error("ORA-00942: table or view does not exist"); };
    QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_FALSE(w.commandRunning());
    EXPECT_TRUE(w.isVisible());

    w.work = nullptr;
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    // The throwing run and this one make 2 senders, while the message count stays at 1: the flag
    // was released and the second run raised no error.
    EXPECT_EQ(w.senders.size(), 2u);
    EXPECT_EQ(messages.messages().size(), 1u);
}

TEST(PrintFormGuard, TheFocusedFieldIsLeftBeforeTheHandlerRuns)
{
    TestReportWindow w;
    auto *field = new TNumEdit(&w);
    field->setGeometry(20, 60, 80, 21);
    showActive(w);
    field->setFocus();
    QSignalSpy left(field, &TNumEdit::exit);
    // Starting at -1 tells a handler that never ran from one that ran before the field was left,
    // which would give 0.
    int exitsSeenByHandler = -1;
    // The count is taken inside the handler because order is the point here: an exit signalled
    // after the handler would look the same once the click had returned.
    w.work = [&](QObject *) { exitsSeenByHandler = left.count(); };
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_TRUE(w.focusClearedAtStart);
    EXPECT_EQ(exitsSeenByHandler, 1);
}

TEST(PrintFormGuard, PopupMenuShortcutsAreInert)
{
    TestReportWindow w;
    showActive(w);
    QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(w.senders.empty());
    // Ctrl+F4 belongs to Sair1, so a window that is still visible shows that this shortcut did
    // nothing either.
    EXPECT_TRUE(w.isVisible());
}

TEST(PrintFormClose, SairButtonAltSAndTheMenuItemCloseTheWindow)
{
    // The last way calls the handler directly with the window as sender, so closing must not
    // depend on which object sent it.
    const std::function<void(TestReportWindow &)> ways[] = {
        [](TestReportWindow &w) { QTest::mouseClick(w.B_Sair, Qt::LeftButton); },
        [](TestReportWindow &w) { QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier); },
        [](TestReportWindow &w) { w.Sair1->trigger(); },
        [](TestReportWindow &w) { w.ToolButton6Click(&w); },
    };
    for (const auto &close : ways) {
        // Each way closes its window, so each one gets a new window.
        TestReportWindow w;
        showActive(w);
        close(w);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST(PrintFormClose, CloseIsNotGuarded)
{
    TestReportWindow w;
    showActive(w);
    bool closedInside = false;
    w.work = [&](QObject *) {
        // A command button clicked at this point would be refused, as a handler is running. B_Sair
        // must work all the same, and visibility is read before the handler returns to show that
        // the close was not put off.
        QTest::mouseClick(w.B_Sair, Qt::LeftButton);
        closedInside = !w.isVisible();
    };
    QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
    EXPECT_TRUE(closedInside);
}

TEST(PrintFormConfigure, OpensThePrintDialogWithPageRanges)
{
    TestReportWindow w;
    showActive(w);
    QPointer<QWidget> seen;
    // Armed before the call below, which blocks in the dialog's modal loop. That loop fires the
    // timer, and reject() ends it so that B_ConfiguraClick can return.
    QTimer::singleShot(0, &w, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        seen = QApplication::activeModalWidget();
        if (auto *d = qobject_cast<QDialog *>(seen.data()))
            d->reject();
    });
    w.B_ConfiguraClick(&w);
    EXPECT_EQ(seen.data(), w.PrintDialog1);
    EXPECT_TRUE(w.PrintDialog1->testOption(QAbstractPrintDialog::PrintPageRange));
}

}  // namespace
