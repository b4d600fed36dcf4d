/*
 * Pure text functions that share no state and return new values. The two separator functions use
 * one scan of the locale's pattern, plainNumber() asks wholeNumber() which notation to use, and
 * xmlEscaped() runs xmlSafe() before it escapes. csvField() decides on quotes from the value, the
 * separator and the declared kind.
 */
#include "platform/text/TextRules.h"

#include <cmath>

namespace textrules {

namespace {

QChar firstSeparator(const QString &format, QChar fallback)
{
    for (QChar c : format)
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return c;
    return fallback;
}

// 2^53: below it every whole number is exactly a double.
constexpr double kWholeNumberLimit = 9007199254740992.0;

}  // namespace

QString trimBlanksAndControls(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin);
}

QChar dateSeparator(const QLocale &locale)
{
    return firstSeparator(locale.dateFormat(QLocale::ShortFormat), u'/');
}

QChar timeSeparator(const QLocale &locale)
{
    return firstSeparator(locale.timeFormat(QLocale::ShortFormat), u':');
}

std::optional<qint64> wholeNumber(double d)
{
    // NaN fails the first test because it never equals itself; an infinity passes it and is
    // stopped by the limit, which also keeps the cast within qint64.
    if (std::trunc(d) == d && std::fabs(d) < kWholeNumberLimit)
        return qint64(d);
    return std::nullopt;
}

QString plainNumber(double d)
{
    // 1e15 comes out as "1000000000000000" this way; the 'g' format with 15 digits would give
    // "1e+15".
    if (const auto whole = wholeNumber(d))
        return QString::number(*whole);
    return QString::number(d, 'g', 15);
}

QString xmlSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A pair is copied whole and ++i steps over its low half, which would otherwise be judged
        // alone and replaced.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        const bool allowed = (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r') && !c.isSurrogate()
                             && u != 0xFFFE && u != 0xFFFF;
        out += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QString xmlEscaped(const QString &text)
{
    QString out = xmlSafe(text).toHtmlEscaped();  // & < > "
    // Must follow toHtmlEscaped(), which would escape the ampersand of this entity a second time.
    out.replace(u'\'', QStringLiteral("&#39;"));
    return out;
}

QString csvField(const QString &value, QChar separator, CsvValue kind)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The text -5 becomes "'-5" with its quotes, while -5 passed as a Number stays bare.
    const bool formula = kind == CsvValue::Text && !value.isEmpty() && formulaStarts.contains(value.front());
    if (!formula && !value.contains(separator) && !value.contains(u'"') && !value.contains(u'\n')
        && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return (formula ? QStringLiteral("\"'") : QStringLiteral("\"")) + quoted + u'"';
}

}  // namespace textrules
