// The text rules every layer shares: separators by locale, plain number text,
// trimming.
#include "platform/text/TextRules.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

TEST(TextRules, SeparatorsFollowTheLocaleAndFallBackForTheCLocale)
{
    struct Case {
        QLocale locale;
        QChar date;
        QChar time;
    };
    // Regression: the C locale's short date "d MMM yyyy" once gave a blank as separator.
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), u'/', u':'},
        {QLocale(QLocale::German, QLocale::Germany), u'.', u':'},
        {QLocale(QLocale::Swedish, QLocale::Sweden), u'-', u':'},
        {QLocale(QLocale::Finnish, QLocale::Finland), u'.', u'.'},
        {QLocale::c(), u'/', u':'},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(textrules::dateSeparator(c.locale), c.date) << c.locale.name().toStdString();
        EXPECT_EQ(textrules::timeSeparator(c.locale), c.time) << c.locale.name().toStdString();
    }
}

TEST(TextRules, WholeNumbersPrintAsIntegersWhileADoubleHoldsEveryDigit)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char *text;
        bool whole;
    };
    const Case cases[] = {
        {3.0, "3", true},
        {-2.0, "-2", true},
        {-0.0, "0", true},
        {2.5, "2.5", false},
        {0.1 + 0.2, "0.3", false},
        // Sixteen digits below 2^53 are exact: all of them print.
        {1234567890123456.0, "1234567890123456", true},
        {-9007199254740991.0, "-9007199254740991", true},
        // From 2^53 on a double skips whole numbers: no false digits.
        {9007199254740992.0, "9.00719925474099e+15", false},
        {1e300, "1e+300", false},
        {inf, "inf", false},
        {std::nan(""), "nan", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(textrules::plainNumber(c.value), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(textrules::wholeNumber(c.value).has_value(), c.whole) << c.text;
    }
}

TEST(TextRules, TrimsBlanksAndControlCharactersAtBothEndsOnly)
{
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {QStringLiteral(" \t\x01" "abc \r\n\x1f"), QStringLiteral("abc")},
        {QStringLiteral("a \x01 b"), QStringLiteral("a \x01 b")},
        {QStringLiteral("\x7f" "x" "\x7f"), QStringLiteral("\x7f" "x" "\x7f")},  // DEL is no control here
        {QString(QChar(0xA0)) + u'x', QString(QChar(0xA0)) + u'x'},             // nor a no-break space
        {QStringLiteral(" \x02 "), QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textrules::trimBlanksAndControls(c.in), c.out) << c.in.toStdString();
}

// Guards against a CSV field a spreadsheet runs as a formula, and against
// three quoting rules for three CSVs: one rule, with the separator of each.
TEST(TextRules, CsvFieldsQuoteWhenNeededAndNeutraliseFormulas)
{
    using textrules::CsvValue;
    struct Case {
        QString value;
        QChar separator;
        CsvValue kind;
        QString field;
    };
    const Case cases[] = {
        {QStringLiteral("CAMARA 01"), u';', CsvValue::Text, QStringLiteral("CAMARA 01")},
        {QStringLiteral("a;b"), u';', CsvValue::Text, QStringLiteral("\"a;b\"")},
        {QStringLiteral("a,b"), u';', CsvValue::Text, QStringLiteral("a,b")},
        {QStringLiteral("a,b"), u',', CsvValue::Text, QStringLiteral("\"a,b\"")},
        {QStringLiteral("diz \"oi\""), u';', CsvValue::Text, QStringLiteral("\"diz \"\"oi\"\"\"")},
        {QStringLiteral("l1\nl2"), u';', CsvValue::Text, QStringLiteral("\"l1\nl2\"")},
        {QStringLiteral("=1+1"), u';', CsvValue::Text, QStringLiteral("\"'=1+1\"")},
        {QStringLiteral("+cmd|' /C calc'!A0"), u';', CsvValue::Text, QStringLiteral("\"'+cmd|' /C calc'!A0\"")},
        {QStringLiteral("-2+3"), u',', CsvValue::Text, QStringLiteral("\"'-2+3\"")},
        {QStringLiteral("@SUM"), u';', CsvValue::Text, QStringLiteral("\"'@SUM\"")},
        {QStringLiteral("\tx"), u';', CsvValue::Text, QStringLiteral("\"'\tx\"")},
        {QStringLiteral("\rx"), u';', CsvValue::Text, QStringLiteral("\"'\rx\"")},
        {QStringLiteral("=HYPERLINK(\"h\";\"ok\")"), u';', CsvValue::Text, QStringLiteral("\"'=HYPERLINK(\"\"h\"\";\"\"ok\"\")\"")},
        {QStringLiteral("a=1"), u';', CsvValue::Text, QStringLiteral("a=1")},
        {QStringLiteral("-2.5"), u';', CsvValue::Number, QStringLiteral("-2.5")},
        {QStringLiteral("-12"), u',', CsvValue::Number, QStringLiteral("-12")},
        {QString(), u';', CsvValue::Text, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textrules::csvField(c.value, c.separator, c.kind), c.field) << c.value.toStdString();
}

// Guards against a database text that makes an SVG or a web page unreadable
// (an "&", a control character) or runs in it (a script).
TEST(TextRules, XmlTextsAreEscapedAndHoldOnlyWhatXmlAllows)
{
    struct Case {
        QString text;
        QString escaped;
    };
    const QString replacement(QChar(QChar::ReplacementCharacter));
    const Case cases[] = {
        {QStringLiteral("A & B"), QStringLiteral("A &amp; B")},
        {QStringLiteral("<script>alert('x')</script>"), QStringLiteral("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;")},
        {QStringLiteral("\"LTDA\""), QStringLiteral("&quot;LTDA&quot;")},
        {QStringLiteral("a\x01" "b\x1f" "c"), QStringLiteral("a") + replacement + u'b' + replacement + u'c'},
        {QStringLiteral("tab\tlf\ncr\r"), QStringLiteral("tab\tlf\ncr\r")},
        {QString(QChar(0xFFFE)) + QChar(0xD800), replacement + replacement},
        {QStringLiteral("Maturação 😀"), QStringLiteral("Maturação 😀")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textrules::xmlEscaped(c.text), c.escaped) << c.text.toStdString();
    EXPECT_EQ(textrules::xmlSafe(QStringLiteral("A & \x02")), QStringLiteral("A & ") + replacement);
}

}  // namespace
