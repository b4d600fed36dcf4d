/*
 * Types into and sets a masked date field, then checks its text, its date and whether it counts as
 * empty. The date pattern comes from the default locale, so the last test swaps that locale and
 * puts it back.
 */
#include "platform/ui/NullableDateEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(NullableDateEdit, TypedDigitsFillTheMaskAndEmptyMeansNoDate)
{
    struct Case {
        const char *typed;
        QDate date;
        bool empty;
    };
    // An invalid date alone does not mean empty: "1503" leaves digits in the mask, so it gives no
    // date yet is not empty, while "ab" leaves nothing and is.
    const Case cases[] = {
        {"", QDate(), true},
        {"15032024", QDate(2024, 3, 15), false},
        {"1503", QDate(), false},      // incomplete
        {"31022024", QDate(), false},  // no such day
        {"ab", QDate(), true},         // letters do not go in
    };
    for (const auto &c : cases) {
        ui::NullableDateEdit edit;
        edit.show();
        edit.setFocus();
        // Typing starts at the first mask position, so "15032024" fills day, month and year in
        // turn.
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.date(), c.date) << c.typed;
        EXPECT_EQ(edit.isEmpty(), c.empty) << c.typed;
    }
}

TEST(NullableDateEdit, SetDateWritesTheShortPatternAndInvalidClears)
{
    ui::NullableDateEdit edit;
    EXPECT_EQ(ui::NullableDateEdit::datePattern(), QStringLiteral("dd/MM/yyyy"));
    QSignalSpy changed(&edit, &ui::NullableDateEdit::dateChanged);
    // Day 5 and month 12 differ, so swapped parts would show up in the text.
    edit.setDate(QDate(2026, 12, 5));
    EXPECT_EQ(edit.text(), QStringLiteral("05/12/2026"));
    EXPECT_EQ(edit.date(), QDate(2026, 12, 5));
    EXPECT_GE(changed.count(), 1);
    edit.setDate(QDate());
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_FALSE(edit.date().isValid());
}

}  // namespace

// Guards against a locale without a date separator (C: "d MMM yyyy") giving
// a mask of blanks: the pattern keeps its "/".
TEST(NullableDateEdit, LocaleWithoutSeparatorKeepsTheSlash)
{
    // A default-constructed QLocale copies the current default, which is process-wide and must be
    // restored for later tests; the EXPECT checks do not return early, so the restore still runs
    // when one fails.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ui::NullableDateEdit::datePattern(), QStringLiteral("dd/MM/yyyy"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ui::NullableDateEdit::datePattern(), QStringLiteral("dd.MM.yyyy"));
    QLocale::setDefault(previous);
}
