// Module patterns turned into Qt formats with the locale's separators.
#include "data/FormatSettings.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace data;

TEST(FormatSettings, PatternsBecomeQtFormatsWithTheLocaleSeparators)
{
    struct Case {
        QLocale locale;
        const char *pattern;
        const char *expected;
    };
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    const QLocale de(QLocale::German, QLocale::Germany);
    const Case cases[] = {
        {ptBR, "dd/mm/yyyy", "dd/MM/yyyy"},
        {ptBR, "dd/mm/yyyy hh:mm:ss", "dd/MM/yyyy HH:mm:ss"},
        {ptBR, "yymmdd", "yyMMdd"},
        {ptBR, "hh:nn", "HH:mm"},
        {de, "dd/mm/yyyy", "dd.MM.yyyy"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qtFormat(c.pattern, c.locale), QString(c.expected)) << c.pattern;
}

TEST(FormatSettings, ShortDatePatternIsModuleWide)
{
    const QString saved = shortDatePattern();
    setShortDatePattern("dd/mm/yyyy");
    EXPECT_EQ(shortDateFormat(), "dd/MM/yyyy");  // the test main sets pt_BR
    EXPECT_EQ(QDate(2026, 3, 7).toString(shortDateFormat()), "07/03/2026");
    setShortDatePattern(saved);
}
