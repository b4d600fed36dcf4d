// The handler dispatcher and the message boxes: silent abort, the standard
// error box, and real boxes closed with QTest.
#include "platform/ui/Dispatch.h"
#include "platform/ui/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// What the timer callback saw of a box. The parent is kept for comparing addresses; appeared stays
// false if no box came up.
struct Shown {
    bool appeared = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *parent = nullptr;
};

// Waits for the next modal message box, records it and presses its OK button.
void closeNextBoxWithOk(Shown &shown)
{
    // Must be called before the box opens, because showing it blocks the caller. The timer then
    // fires inside the box's own event loop. The caller's Shown is captured by reference and has
    // to live until then.
    QTimer::singleShot(0, [&shown] {
        // Polls while events are processed. On a timeout it leaves the callback, so appeared stays
        // false and the test's check reports it.
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr);
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Everything is read before the click, since the box may be gone once it has closed.
        shown.appeared = true;
        shown.text = box->text();
        shown.icon = box->icon();
        shown.parent = box->parentWidget();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
    });
}

// One handler with the expected result of dispatch: completes is true only when the handler
// returns normally. A silent abort therefore differs from success in the return value, not in what
// is shown.
struct DispatchCase {
    const char *name;
    std::function<void()> handler;
    bool completes;
    const char *message;  // nullptr: nothing shown
};

TEST(Dispatch, ExceptionsBecomeTheErrorBoxOrNothing)
{
    // Texts of standard exceptions are shown unchanged and read as UTF-8. A thrown value of
    // another type, such as the int 42, carries no text, so a fixed message takes its place.
    const DispatchCase cases[] = {
        {"returns", [] {}, true, nullptr},
        {"silent abort", [] { throw ui::EAbort(); }, false, nullptr},
        {"runtime error", [] { throw std::runtime_error("ORA-00942: table or view does not exist"); },
         false, "ORA-00942: table or view does not exist"},
        {"non-ASCII text", [] { throw std::logic_error("Relatório inválido"); }, false,
         "Relatório inválido"},
        {"anything else", [] { throw 42; }, false, "Erro inesperado."},
    };
    QDialog window;
    for (const auto &c : cases) {
        // Takes the messages instead of letting real boxes block the loop. A new capture for each
        // case keeps earlier messages out of its count.
        ui::MessageCapture capture;
        EXPECT_EQ(ui::dispatch(&window, c.handler), c.completes) << c.name;
        if (!c.message) {
            EXPECT_TRUE(capture.messages().empty()) << c.name;
            continue;
        }
        // Fatal, because the lines below index the first message.
        ASSERT_EQ(capture.messages().size(), 1u) << c.name;
        EXPECT_EQ(capture.messages()[0].kind, ui::MessageKind::Error);
        EXPECT_EQ(capture.messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(capture.messages()[0].parent, &window);
    }
}

TEST(Dispatch, RealErrorBoxIsParentedToTheWindowAndClosesWithOk)
{
    QDialog window;
    window.show();
    Shown shown;
    // Armed first: dispatch returns only after the box has been closed.
    closeNextBoxWithOk(shown);
    ui::dispatch(&window, [] { throw std::runtime_error("falhou"); });
    EXPECT_TRUE(shown.appeared);
    EXPECT_EQ(shown.text, QStringLiteral("falhou"));
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.parent, &window);
    // The window stays open.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MessageBoxes, OneButtonBoxesShowTheirIcon)
{
    // The three functions share one signature, so a plain function pointer is enough to run them
    // through the same steps.
    const std::pair<void (*)(QWidget *, const QString &), QMessageBox::Icon> cases[] = {
        {&ui::showInformation, QMessageBox::Information},
        {&ui::showWarning, QMessageBox::Warning},
        {&ui::showError, QMessageBox::Critical},
    };
    QDialog window;
    window.show();
    for (const auto &[show, icon] : cases) {
        // Fresh for each box, so a box that fails to appear cannot pass with the values of the one
        // before.
        Shown shown;
        closeNextBoxWithOk(shown);
        show(&window, QStringLiteral("Texto"));
        EXPECT_TRUE(shown.appeared);
        EXPECT_EQ(shown.icon, icon);
        EXPECT_EQ(shown.text, QStringLiteral("Texto"));
    }
}

TEST(MessageBoxes, CaptureRecordsKindsAndRestoresThePreviousHook)
{
    std::vector<QString> outer;
    // The capture below replaces this hook, and its destructor at the end of the block puts it
    // back. So "a" and "b" reach only the capture, and "c" reaches outer.
    auto previous = ui::setMessageHook(
        [&](ui::MessageKind, QWidget *, const QString &t) { outer.push_back(t); });
    {
        ui::MessageCapture capture;
        ui::showInformation(nullptr, QStringLiteral("a"));
        ui::showWarning(nullptr, QStringLiteral("b"));
        ASSERT_EQ(capture.messages().size(), 2u);
        EXPECT_EQ(capture.messages()[0].kind, ui::MessageKind::Information);
        EXPECT_EQ(capture.messages()[1].kind, ui::MessageKind::Warning);
    }
    ui::showInformation(nullptr, QStringLiteral("c"));
    // The hook refers to the local vector outer, so it must be removed before the test ends.
    ui::setMessageHook(std::move(previous));
    EXPECT_EQ(outer, std::vector<QString>{QStringLiteral("c")});
}

}  // namespace
