/*
 * Scans the locale's short date or time pattern for its first punctuation character, so
 * "dd/MM/yyyy" gives "/"; a fixed fallback serves patterns that have none.
 */
#include "platform/text/LocaleSeparators.h"

namespace textrules {

namespace {

QChar firstSeparator(const QString &format, QChar fallback)
{
    for (QChar c : format)
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return c;
    return fallback;
}

}  // namespace

QChar dateSeparator(const QLocale &locale)
{
    return firstSeparator(locale.dateFormat(QLocale::ShortFormat), u'/');
}

QChar timeSeparator(const QLocale &locale)
{
    return firstSeparator(locale.timeFormat(QLocale::ShortFormat), u':');
}

}  // namespace textrules
