// The numeric edit driven with real key, mouse and focus events on the
// offscreen platform, in pt_BR ("," decimal) and en_US ("." decimal).
#include "framework/NumEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

const QLocale kPtBr(QLocale::Portuguese, QLocale::Brazil);
const QLocale kEnUs(QLocale::English, QLocale::UnitedStates);

// Sets the default locale for one test and puts pt_BR back afterwards.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &l) { QLocale::setDefault(l); }
    // Restores pt_BR and not the previous default, so scopes must not be nested. Tests that open
    // no scope expect the comma as decimal separator.
    ~LocaleScope() { QLocale::setDefault(kPtBr); }
};

// A window with the edit and a button after it, shown and active, the edit focused.
struct EditWindow {
    QWidget window;
    TNumEdit *edit = new TNumEdit(&window);
    QPushButton *next = new QPushButton(QStringLiteral("next"), &window);

    EditWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The focus is taken before a test sets its text, because entering the field rewrites the
        // text in the edit form. The checks here are EXPECT since ASSERT cannot be used in a
        // constructor.
        edit->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(edit->hasFocus());
    }
};

// Puts the locale's decimal separator where the table writes ",".
QString local(QString s)
{
    // Every comma is replaced, so "12,34" becomes "12.34" in en_US; table texts must therefore
    // hold no thousands separators.
    return s.replace(QLatin1Char(','), QLocale().decimalPoint());
}

// One row of the filter table: the text and caret at the start, the keys typed, then the text,
// caret and number of beeps expected.
struct KeyCase {
    const char *before;
    int caret;  // -1: all text selected
    int decimals;
    // \b Backspace, \r Enter, \x1b Escape; "{Alt+x}" and "{Ctrl+x}" hold the
    // modifier while x is typed, with the text it carries.
    const char *keys;
    const char *after;
    int caretAfter;  // -1: not checked
    int beeps;
};

void typeKey(QWidget *w, char k, Qt::KeyboardModifiers mods)
{
    // The three control characters are sent as key codes; any other character goes through the
    // char overload, which works out the key and its text.
    switch (k) {
    case '\b': QTest::keyClick(w, Qt::Key_Backspace, mods); break;
    case '\r': QTest::keyClick(w, Qt::Key_Return, mods); break;
    case '\x1b': QTest::keyClick(w, Qt::Key_Escape, mods); break;
    default: QTest::keyClick(w, k, mods); break;
    }
}

void typeKeys(QWidget *w, const char *keys)
{
    for (const char *k = keys; *k; ++k) {
        if (*k != '{') {
            typeKey(w, *k, Qt::NoModifier);
            continue;
        }
        // Takes what stands between the braces, so the table must close each one. "{Alt+a}" gives
        // "Alt+a", with the plus at 3 and the typed character at 4.
        const std::string chord(k + 1, std::strchr(k, '}'));
        const auto plus = chord.find('+');
        // Any modifier name other than Alt is taken as Ctrl.
        typeKey(w, chord[plus + 1], chord.substr(0, plus) == "Alt" ? Qt::AltModifier : Qt::ControlModifier);
        // Moves to the closing brace, and the loop's own step passes it: for "{Alt+a}" that is 5 +
        // 1 = 6 characters on from the opening one.
        k += chord.size() + 1;
    }
}

class NumEditKeys : public ::testing::TestWithParam<std::tuple<KeyCase, QLocale>> {};

TEST_P(NumEditKeys, TypedKeysFollowTheFilterTable)
{
    const auto &[c, locale] = GetParam();
    // Set before the window is built, and destroyed after it, so the edit lives entirely under the
    // row's locale.
    LocaleScope scope(locale);
    EditWindow w;
    // Changing the decimals can rewrite the text, so this has to come before the row's exact text
    // is put in.
    w.edit->setDecimals(c.decimals);
    w.edit->setText(local(c.before));
    if (c.caret < 0)
        w.edit->selectAll();
    else
        w.edit->setCursorPosition(c.caret);

    const int beepsBefore = TNumEdit::BeepCount();
    // The keys are not converted to the locale: comma and point are typed as they stand, and
    // either must produce the locale's own separator.
    typeKeys(w.edit, c.keys);

    EXPECT_EQ(w.edit->text(), local(c.after)) << "keys " << c.keys << " on " << c.before;
    if (c.caretAfter >= 0) {
        EXPECT_EQ(w.edit->cursorPosition(), c.caretAfter);
    }
    EXPECT_EQ(TNumEdit::BeepCount() - beepsBefore, c.beeps);
}

// A digit typed among full decimals is inserted and the surplus cut off: 9 at caret 3 of "12,34"
// makes 12,934 and leaves "12,93". At the end nothing would change, so it beeps. A second
// separator only moves the caret behind the existing one. A minus toggles the sign and shifts the
// caret with it, from 2 to 3 or from 3 to 2, and a digit in front of a minus is refused.
const KeyCase kKeyTable[] = {
    {"0,00", -1, 2, "12,345", "12,34", -1, 1},
    {"", -1, 2, ".", ",", 1, 0},
    {"12", 2, 0, ",", "12", -1, 1},
    {"12", 2, 0, ".", "12", -1, 1},
    {"12345", 2, 2, ",", "12,34", 3, 0},
    {"12,34", 4, 2, "9", "12,39", -1, 0},
    {"12,34", 3, 2, "9", "12,93", -1, 0},
    {"12,34", 5, 2, "9", "12,34", -1, 1},
    {"12,34", 5, 2, "\b", "12,3", -1, 0},
    {"12,34", 4, 2, "\b", "12,4", -1, 0},
    {"12,34", 1, 2, ",", "12,34", 3, 0},
    {"12,34", 2, 2, "-", "-12,34", 3, 0},
    {"-12,34", 3, 2, "-", "12,34", 2, 0},
    {"0,00", 2, 2, "-", "0,00", -1, 0},
    {"0,00", -1, 2, "-", "-", -1, 0},
    {"-5", 0, 0, "7", "-5", -1, 1},
    {"-5", 0, 0, "-", "5", 0, 0},
    {"12", 2, 0, "A", "12", -1, 1},
    {"12", 2, 0, "\r", "12", -1, 1},
    {"12", 2, 0, "\x1b", "12", -1, 1},
    {"12", 2, 0, " ", "12", -1, 1},
    // A wholly selected text is replaced, whatever it holds.
    {"12,34", -1, 2, ",", ",", 1, 0},
    {"-5", -1, 0, "7", "7", -1, 0},
    // Guards against chords that carry text, and Ctrl+Backspace (a word
    // deleted), getting past the filter.
    {"12", 2, 0, "{Alt+a}", "12", -1, 1},
    {"12", 2, 0, "{Alt+,}", "12", -1, 1},
    {"12", 2, 0, "{Alt+5}", "12", -1, 1},
    {"12,34", 5, 2, "{Ctrl+\b}", "12,34", 5, 1},
    {"12,34", 2, 2, "{Ctrl+\b}", "12,34", 2, 1},
};

// Each row runs once per locale, so a new row must hold in both.
INSTANTIATE_TEST_SUITE_P(Table, NumEditKeys,
                         ::testing::Combine(::testing::ValuesIn(kKeyTable),
                                            ::testing::Values(kPtBr, kEnUs)));

struct FormCase {
    double value;
    int decimals;
    const char *edit;
    const char *display;
};

TEST(NumEditForms, EditAndDisplayFormsFollowTheLocale)
{
    // The value 0.125 is exact in binary and so a true tie; the row fixes that it rounds up to
    // 0,13 and not to the even 0,12.
    const FormCase cases[] = {
        {1234.5, 2, "1234,50", "1.234,50"},
        {-1234.5, 2, "-1234,50", "-1.234,50"},
        {1234, 0, "1234", "1.234"},
        {0.125, 2, "0,13", "0,13"},
        {0, 2, "0,00", "0,00"},
    };
    TNumEdit edit;
    for (const auto &c : cases) {
        edit.setDecimals(c.decimals);
        edit.setValue(c.value);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.edit));
        edit.setShowSeparator(true);
        EXPECT_EQ(edit.DisplayText(), QString::fromUtf8(c.display));
        // With the separator off, the display form is the same as the edit form.
        edit.setShowSeparator(false);
        EXPECT_EQ(edit.DisplayText(), QString::fromUtf8(c.edit));
    }
    // The edit already exists when the default locale changes, so it must look the locale up on
    // each use and not keep the one it was built under.
    LocaleScope scope(kEnUs);
    edit.setDecimals(2);
    edit.setShowSeparator(true);
    edit.setValue(-1234.5);
    EXPECT_EQ(edit.text(), QStringLiteral("-1234.50"));
    EXPECT_EQ(edit.DisplayText(), QStringLiteral("-1,234.50"));
}

TEST(NumEditForms, TextToValueReadsWhatItCan)
{
    // Thousands separators, letters, a minus that is not in front and any second decimal separator
    // are dropped, so "1-2" reads as 12 and "1,2,3" as 1.23. Text without digits reads as 0.
    const std::pair<const char *, double> cases[] = {
        {"1.234,56", 1234.56}, {"-12", -12}, {"1-2", 12}, {",", 0}, {"-", 0},
        {"abc12", 12}, {"1,2,3", 1.23}, {"", 0}, {"12,", 12},
    };
    for (const auto &[text, v] : cases)
        EXPECT_DOUBLE_EQ(TNumEdit::TextToValue(QString::fromUtf8(text)), v) << text;
    LocaleScope scope(kEnUs);
    EXPECT_DOUBLE_EQ(TNumEdit::TextToValue(QStringLiteral("1,234.56")), 1234.56);
}

TEST(NumEditForms, ValueAndDecimalsRewriteTheText)
{
    TNumEdit edit;
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(edit.Value(), 0);
    // A text equal to the object's name counts as 0, although its digit would otherwise read as 1,
    // as "abc12" reads as 12.
    edit.setObjectName(QStringLiteral("NumEdit1"));
    edit.setText(QStringLiteral("NumEdit1"));
    EXPECT_EQ(edit.Value(), 0);
    edit.setDecimals(0);
    edit.setValue(3);
    EXPECT_EQ(edit.text(), QStringLiteral("3"));
    edit.setDecimals(2);
    EXPECT_EQ(edit.text(), QStringLiteral("3,00"));
    // Setting the value does not apply the range.
    edit.setMinValue(1);
    edit.setMaxValue(2);
    edit.setValue(50);
    EXPECT_EQ(edit.Value(), 50);
}

TEST(NumEditFocus, EntryShowsTheEditFormAllSelectedAndExitPaintsTheDisplayForm)
{
    EditWindow w;
    // The window starts with the edit focused. Leaving it before the spies exist keeps this first
    // exit out of their counts.
    w.next->setFocus();
    w.edit->setText(QStringLiteral("1234,5"));
    QSignalSpy entered(w.edit, &TNumEdit::enter);
    QSignalSpy left(w.edit, &TNumEdit::exit);

    w.edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(w.edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(w.edit->selectedText(), QStringLiteral("1234,50"));

    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.next->hasFocus());
    EXPECT_EQ(left.count(), 1);
    // The thousands separator appears although the test never switches it on, so a new edit shows
    // it by default.
    EXPECT_EQ(w.edit->DisplayText(), QStringLiteral("1.234,50"));
}

// Finds the first and last columns where the unfocused edit painted dark ink.
std::pair<int, int> inkColumns(QWidget *w)
{
    const QImage img = w->grab().toImage();
    int first = -1, last = -1;
    // The margin of three pixels keeps the frame from being taken for ink.
    for (int x = 3; x < img.width() - 3; ++x)
        for (int y = 3; y < img.height() - 3; ++y)
            if (qGray(img.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    // Both are -1 when no dark pixel was found.
    return {first, last};
}

TEST(NumEditFocus, UnfocusedTextIsPaintedInItsAlignment)
{
    TNumEdit edit;
    edit.resize(200, 24);
    edit.setValue(1234.5);
    edit.setAlignment(Qt::AlignRight);
    const auto right = inkColumns(&edit);
    edit.setAlignment(Qt::AlignLeft);
    const auto left = inkColumns(&edit);
    edit.setAlignment(Qt::AlignHCenter);
    const auto centre = inkColumns(&edit);
    // Must come first: without any ink the first column would be -1 and pass the check for less
    // than 12.
    ASSERT_GE(left.first, 0);
    EXPECT_LT(left.first, 12);
    EXPECT_GT(right.second, 200 - 12);
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 100, 6);
    // The painted text carries the thousands separator: it is wider than the
    // edit form would be.
    EXPECT_GT(right.second - right.first,
              edit.fontMetrics().horizontalAdvance(QStringLiteral("1234,50")) - 2);
}

TEST(NumEditFocus, OutOfRangeKeepsTheFocusAndRaisesNoExit)
{
    EditWindow w;
    w.edit->setMinValue(1);
    w.edit->setMaxValue(10);
    // Setting the value does not check the range; 11 is refused only when the user tries to leave.
    w.edit->setValue(11);
    QSignalSpy left(w.edit, &TNumEdit::exit);
    QSignalSpy refused(w.edit, &TNumEdit::outOfRange);

    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(left.count(), 0);
    // The refused text is selected again, so the next digit typed replaces it.
    EXPECT_EQ(w.edit->selectedText(), w.edit->text());

    // The upper limit itself is allowed.
    w.edit->setValue(10);
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.next->hasFocus());
    EXPECT_EQ(left.count(), 1);
}

TEST(NumEditFocus, RangeCheckBeepsWithoutAHandler)
{
    struct Case {
        double min, max, value;
        bool passes;
    };
    // Both limits are inclusive, and a minimum and maximum of 0 mean no range at all, so -5000
    // passes.
    const Case cases[] = {
        {0, 10, -1, false}, {0, 10, 0, true}, {0, 0, -5000, true},
        {1, 10, 1, true},   {1, 10, 0.5, false},
    };
    for (const auto &c : cases) {
        // A fresh window for each row, because a refused value leaves the focus stuck in the edit.
        EditWindow w;
        w.edit->setMinValue(c.min);
        w.edit->setMaxValue(c.max);
        w.edit->setValue(c.value);
        const int beeps = TNumEdit::BeepCount();
        // Clearing the focus (as the report frame does before a command) runs the check too.
        w.edit->clearFocus();
        // A refused value brings the focus back even though no other control asked for it.
        EXPECT_EQ(w.edit->hasFocus(), !c.passes) << c.min << ".." << c.max << " " << c.value;
        EXPECT_EQ(TNumEdit::BeepCount() - beeps, c.passes ? 0 : 1);
    }
}

// The click that enters the field must not undo the selection made on entry; a click in the
// focused edit places the caret and drops the selection.
TEST(NumEditFocus, ClickSelectsAllOnlyWhenEnteringTheField)
{
    EditWindow w;
    w.edit->setValue(1234.5);
    w.next->setFocus();
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, QPoint(10, w.edit->height() / 2));
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(w.edit->selectedText(), QStringLiteral("1234,50"));
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, QPoint(10, w.edit->height() / 2));
    EXPECT_FALSE(w.edit->hasSelectedText());
}

TEST(NumEditKeysMisc, KeyDownComesBeforeTheEditSeesTheKey)
{
    EditWindow w;
    w.edit->setText(QStringLiteral("12"));
    w.edit->setCursorPosition(2);
    QString textAtKeyDown;
    int keySeen = 0;
    // The slot runs inside keyClick, before the edit handles the key: it still reads "12", and the
    // text is "123" only afterwards.
    QObject::connect(w.edit, &TNumEdit::keyDown, [&](int key, Qt::KeyboardModifiers) {
        keySeen = key;
        textAtKeyDown = w.edit->text();
    });
    QTest::keyClick(w.edit, Qt::Key_3);
    EXPECT_EQ(keySeen, int(Qt::Key_3));
    EXPECT_EQ(textAtKeyDown, QStringLiteral("12"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("123"));
}

TEST(NumEditKeysMisc, ControlCharactersBeepButTheClipboardChordsWork)
{
    EditWindow w;
    w.edit->setText(QStringLiteral("12,34"));
    w.edit->selectAll();
    int beeps = TNumEdit::BeepCount();
    QTest::keyClick(w.edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TNumEdit::BeepCount(), beeps);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12,34"));

    // Drops the selection left by selectAll, so the check below can show that Ctrl+A, refused with
    // a beep, selected nothing.
    w.edit->setCursorPosition(2);
    QTest::keyClick(w.edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(TNumEdit::BeepCount(), beeps + 1);
    EXPECT_FALSE(w.edit->hasSelectedText());

    // Pasted text is not filtered; the value reads what it can.
    QApplication::clipboard()->setText(QStringLiteral("x7y"));
    w.edit->setText(QString());
    QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.edit->text(), QStringLiteral("x7y"));
    // The letters stay in the text, but the value skips them, as TextToValue does.
    EXPECT_EQ(w.edit->Value(), 7);
}

}  // namespace
