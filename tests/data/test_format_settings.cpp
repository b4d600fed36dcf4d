// Module patterns turned into Qt formats with the locale's separators.
#include "data/FormatSettings.h"
#include "platform/dataset/DataSetModel.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace data;

// "mm" depends on its place: after "dd/" it is the month and becomes "MM", after "hh:" it is the
// minutes and stays "mm", while "nn" is minutes too. The slash stands for the locale's date
// separator, hence the points for German.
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
    // The pattern is shared by the whole process, so it is saved here and put back at the end, or
    // later tests would run with this one.
    const QString saved = shortDatePattern();
    setShortDatePattern("dd/mm/yyyy");
    EXPECT_EQ(shortDateFormat(), "dd/MM/yyyy");  // the test main sets pt_BR
    EXPECT_EQ(QDate(2026, 3, 7).toString(shortDateFormat()), "07/03/2026");
    setShortDatePattern(saved);
}

// Guards against grids that show dates with a fixed "dd/MM/yyyy" instead of
// the module's pattern with the locale's separator.
TEST(FormatSettings, GridsShowDatesInTheShortDatePattern)
{
    const QString savedPattern = shortDatePattern();
    // A default-constructed QLocale copies the current default, so it has to be taken before the
    // loop changes that default.
    const QLocale savedLocale;
    setShortDatePattern("dd/mm/yyyy");
    dataset::ClientDataSet ds;
    ds.openWith({dataset::ClientDataSet::makeField("DIA", db::DataType::Date),
                 dataset::ClientDataSet::makeField("MOMENTO", db::DataType::DateTime)},
                {{QDate(2026, 3, 7), QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9))},
                 {QDate(2026, 12, 25), QDateTime(QDate(2026, 12, 25), QTime(0, 0))}});
    // The model is built once, before the locale changes, so the cases pass only if the format is
    // worked out when data() is called.
    dataset::DataSetModel grid(&ds);
    struct Case {
        QLocale locale;
        int row, column;
        const char *shown;
    };
    // Row 1 has midnight in its DateTime column, and the German case expects the date alone there,
    // whereas 14:05:09 in row 0 is shown in full.
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 0, 0, "07/03/2026"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 0, 1, "07/03/2026 14:05:09"},
        {QLocale(QLocale::German, QLocale::Germany), 0, 0, "07.03.2026"},
        {QLocale(QLocale::German, QLocale::Germany), 1, 1, "25.12.2026"},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), 1, 0, "25-12-2026"},
    };
    for (const Case &c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(grid.data(grid.index(c.row, c.column)).toString(), QString::fromLatin1(c.shown))
            << c.locale.name().toStdString();
    }
    QLocale::setDefault(savedLocale);
    setShortDatePattern(savedPattern);
}
