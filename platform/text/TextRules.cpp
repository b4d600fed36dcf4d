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
    if (std::trunc(d) == d && std::fabs(d) < kWholeNumberLimit)
        return qint64(d);
    return std::nullopt;
}

QString plainNumber(double d)
{
    if (const auto whole = wholeNumber(d))
        return QString::number(*whole);
    return QString::number(d, 'g', 15);
}

}  // namespace textrules
