#include "data/FormatSettings.h"

namespace data {

namespace {

QString &currentShortDatePattern()
{
    static QString pattern = QStringLiteral("dd/mm/yyyy");
    return pattern;
}

// The first character of a locale format that is neither a letter nor a quote.
QChar firstSeparator(const QString &format, QChar fallback)
{
    for (QChar c : format) {
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return c;
    }
    return fallback;
}

}  // namespace

QString shortDatePattern()
{
    return currentShortDatePattern();
}

void setShortDatePattern(const QString &pattern)
{
    currentShortDatePattern() = pattern;
}

QChar dateSeparator(const QLocale &locale)
{
    return firstSeparator(locale.dateFormat(QLocale::ShortFormat), u'/');
}

QChar timeSeparator(const QLocale &locale)
{
    return firstSeparator(locale.timeFormat(QLocale::ShortFormat), u':');
}

QString qtFormat(const QString &pattern, const QLocale &locale)
{
    QString out;
    bool afterHour = false;  // a run of "m" right after an hour means minutes
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i).toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == c)
            ++run;
        if (c == u'/') {
            out += QString(run, dateSeparator(locale));
        } else if (c == u':') {
            out += QString(run, timeSeparator(locale));
        } else if (c == u'h') {
            out += QString(run, u'H');
            afterHour = true;
        } else if (c == u'n' || (c == u'm' && afterHour)) {
            out += QString(run, u'm');
            afterHour = false;
        } else if (c == u'm') {
            out += QString(run, u'M');
        } else if (c == u'd' || c == u'y' || c == u's') {
            out += QString(run, c);
            afterHour = false;
        } else {
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString shortDateFormat()
{
    return qtFormat(shortDatePattern());
}

}  // namespace data
