#include "platform/report/DisplayFormat.h"

#include <gtest/gtest.h>

using namespace report;

namespace {
const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
}

TEST(DisplayFormat, NumberPatterns)
{
    struct Case { double value; const char *pattern; const QLocale *locale; const char *expected; };
    const Case cases[] = {
        {0, "#,0;-#,0", &ptBR, "0"},
        {999, "#,0;-#,0", &ptBR, "999"},
        {1234, "#,0;-#,0", &ptBR, "1.234"},
        {1234567, "#,0;-#,0", &ptBR, "1.234.567"},
        {-1234, "#,0;-#,0", &ptBR, "-1.234"},
        {1234, "#,0;-#,0", &enUS, "1,234"},
        {1234.5, "#,0.00", &ptBR, "1.234,50"},
        {-2.5, "0.0", &ptBR, "-2,5"},
        {0, "#", &ptBR, ""},
        {0, "#,0;-#,0;zero", &ptBR, "zero"},
        {7, "000", &ptBR, "007"},
        {1.25, "0.##", &ptBR, "1,25"},
        {1.5, "0.##", &ptBR, "1,5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern, *c.locale), QString::fromUtf8(c.expected))
            << c.value << " " << c.pattern;
}

TEST(DisplayFormat, DatePatterns)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(formatDateTime(t, "dd/mm/yyyy", ptBR), "05/03/2024");
    EXPECT_EQ(formatDateTime(t, "dd/mm/yyyy hh:nn:ss", ptBR), "05/03/2024 14:07:09");
    // "mm" right after an hour is the minutes.
    EXPECT_EQ(formatDateTime(t, "hh:mm", ptBR), "14:07");
}

TEST(DisplayFormat, ValuesWithoutPattern)
{
    EXPECT_EQ(formatValue(QVariant(12345.0), QString(), ptBR), "12345");
    EXPECT_EQ(formatValue(QVariant(2.5), QString(), ptBR), "2,5");
    EXPECT_EQ(formatValue(QVariant(QString("abc")), "#,0", ptBR), "abc");
    EXPECT_EQ(formatValue(QVariant(), "#,0", ptBR), "");
}
