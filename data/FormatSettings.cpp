/*
 * Holds one date pattern for the whole process and translates its letters into Qt's. The
 * translation is done anew on each request, so a changed pattern or default locale shows in the
 * next one. Setting a pattern also hands the grids a callback instead of a finished string, for
 * the same reason.
 */
#include "data/FormatSettings.h"

#include "platform/dataset/DataSetModel.h"
#include "platform/text/LocaleSeparators.h"

namespace data {

namespace {

QString &currentShortDatePattern()
{
    static QString pattern = QStringLiteral("dd/mm/yyyy");
    return pattern;
}

}  // namespace

QString shortDatePattern()
{
    return currentShortDatePattern();
}

void setShortDatePattern(const QString &pattern)
{
    currentShortDatePattern() = pattern;
    // Grids show dates in the module's pattern, with the separator of the
    // locale in force when they show.
    dataset::DataSetModel::setDateFormat([] { return shortDateFormat(); });
}

// Works on runs of the same letter, ignoring case. In "hh:mm" the hour sets afterHour, the colon
// leaves it set, and "mm" becomes minutes and clears it, so a later "mm" is the month again.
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
            out += QString(run, textrules::dateSeparator(locale));
        } else if (c == u':') {
            out += QString(run, textrules::timeSeparator(locale));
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
            // Copied from the pattern, not from c, which is already in lower case.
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
